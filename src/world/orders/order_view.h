#pragma once

class Node;

/// The managers of orders and take-aways, with the templates of the bubbles.
void BuildOrders(Node& scene);
