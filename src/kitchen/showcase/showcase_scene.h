#pragma once

class Node;

/// The showcase area, and the bakery's button that leads to it.
void BuildShowcase(Node& scene);
