#pragma once

class Node;

/// The logos and the bar with their loader, and behind them the warming of fonts and pictures.
void BuildBootLoader(Node& scene);
