#pragma once

#include <string>

#include "engine/scene/component.h"

/// Makes the label on its node show the text of a key.
class TextTranslate : public Component {
 public:
  explicit TextTranslate(std::string key) : key(std::move(key)) {}

  std::string key;
  /// Whether to follow changes of language.
  bool addUpdateCallback = true;

 private:
  void Awake() override;
  void Translate();
};
