#pragma once

class Node;

/// The manager of rude customers, its banner, and the template of each kind.
void BuildRudeCustomers(Node& scene);
