#pragma once

// The app's life on the current Runtime, the same for the window and for playtest.

void StartApp();
/// The player left the app, or came back. Frames go on meanwhile.
void SetAppPaused(bool paused);
void QuitApp();
