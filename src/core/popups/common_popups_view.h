#pragma once

class Node;

/// The scene's PopupMgr, with the popups that every scene has: toast, notice and loading. Build
/// it before anything that opens a popup as it starts.
void BuildPopupMgr(Node& scene);
/// The popups of questions and purchases.
void BuildCommonPopups(Node& scene);
