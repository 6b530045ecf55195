#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/scene/singleton.h"
#include "engine/text/text_layout.h"
#include "engine/text/typesetter.h"

/// The state behind `Fonts` and `TextLayout`: the current typesetter and the layouts that it made
/// lately.
class TextCache : public Singleton<TextCache> {
 public:
  struct Key {
    std::string text;
    TextStyle style;
    Vec2 box;

    bool operator==(const Key&) const = default;
  };

  /// The slot for this layout, null when it has yet to be made.
  std::shared_ptr<const TextLayout>& Slot(Key key);
  /// Forgets every layout and starts a new revision.
  void Invalidate();

  std::string language = "en";
  Typesetter typesetter{language};
  int revision = 0;
  std::size_t warmedScripts = 0;

 private:
  struct KeyHash {
    std::size_t operator()(const Key& key) const { return std::hash<std::string>()(key.text); }
  };
  using Generation = std::unordered_map<Key, std::shared_ptr<const TextLayout>, KeyHash>;

  Generation recent_;
  Generation older_;
};
