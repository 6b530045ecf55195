#pragma once

class Node;

/// The management screen, and its button in the bakery and in the garden.
void BuildInteriorManagement(Node& scene);
/// The screen of one slot's offers, and the one that explains a single offer.
void BuildInteriorInfo(Node& scene);
