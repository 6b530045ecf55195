#pragma once

class Node;

/// Adds `EmployMgr`, the staff screen with its windows, and the HUD's button for it.
void BuildStaffScreens(Node& scene);
