#pragma once

class Node;

/// The customers' manager, with the template that it makes them from.
void BuildCustomers(Node& scene);
