#pragma once

#include <string>
#include <vector>

namespace playtest {

/// What a machine can see to be wrong with the front screen, as "PATH: fault": text that does not
/// fit, is too small, is a raw key or lacks a glyph; blank pictures and buttons; and controls that
/// are too small, off the screen or on top of each other. Rows scrolled out of view count too.
std::vector<std::string> ProofreadScreen();

}  // namespace playtest
