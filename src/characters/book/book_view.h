#pragma once

class Node;

/// The character book, its info windows and its HUD button. It also gives `CustomerMgr` the small
/// customer window.
void BuildBook(Node& scene);
