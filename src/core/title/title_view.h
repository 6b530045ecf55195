#pragma once

class Node;

/// The title screen with its manager and the age check. The scene's PopupMgr comes first.
void BuildTitle(Node& scene);
