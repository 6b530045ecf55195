#pragma once

class Node;

/// The invite manager with its bar, ad button and idle hint.
void BuildInvites(Node& scene);
