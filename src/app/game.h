#pragma once

/// Registers the game's scenes with the current Runtime and loads the first.
void LaunchGame();
