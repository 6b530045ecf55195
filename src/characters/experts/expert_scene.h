#pragma once

class Node;

/// Adds `ExpertMgr`, every expert at its post in the bakery, and the garden's host.
void BuildExperts(Node& scene);
