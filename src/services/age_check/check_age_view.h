#pragma once

class CheckAgeMgr;
class Node;

/// The age screen and the terms popup.
CheckAgeMgr& BuildCheckAge(Node& scene);
