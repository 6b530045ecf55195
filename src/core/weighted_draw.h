#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/random.h"

/// A table from which a key is drawn with odds in proportion to its weight. It holds running sums
/// behind a leading {no key, 0} row; a roll on a boundary goes to the earlier key.
template <class Key>
class WeightedDraw {
 public:
  struct Chance {
    Key key{};
    float chance = 0;  ///< The sum of the weights up to and including this key's.
  };

  void Clear() { chances.assign(1, Chance{}); }
  void Add(Key key, float weight) { chances.push_back({std::move(key), Total() + weight}); }

  float Total() const { return chances.back().chance; }
  const std::vector<Chance>& Chances() const { return chances; }

  /// None for an empty table.
  std::optional<Key> Draw() const { return At(Random::Range(0.0f, Total())); }

  /// The key that a given roll lands on; none beyond the total.
  std::optional<Key> At(float roll) const {
    for (std::size_t i = 1; i < chances.size(); ++i) {
      if (chances[i - 1].chance <= roll && roll <= chances[i].chance) return chances[i].key;
    }
    return std::nullopt;
  }

 private:
  std::vector<Chance> chances = std::vector<Chance>(1);
};
