#pragma once

class Node;

void BuildBakeryScene(Node& scene);
