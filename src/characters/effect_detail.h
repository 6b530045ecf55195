#pragma once

#include <string>

/// One line of a character's info window: what an effect is, and how strong.
struct EffectDetail {
  std::string title;
  std::string contents;
};
