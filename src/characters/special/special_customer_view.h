#pragma once

class Node;

/// The manager of special customers, and the template of each kind.
void BuildSpecialCustomers(Node& scene);
