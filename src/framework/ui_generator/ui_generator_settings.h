#pragma once

#include <string>
#include <vector>

#include "engine/base/record.h"

namespace Quillbark::UIv2 {

/// A piece of a node's name, and the class that it stands for.
struct TokenData {
  std::string Key;
  std::string ClassName;
  std::string Namespace;
  RECORD_FIELDS(Key, ClassName, Namespace);
};

/// What a generator of UI scripts needs to know about node names.
struct UIGeneratorSettings {
  /// Null, with an error logged, for as long as the file cannot be loaded.
  static const UIGeneratorSettings* Instance();

  std::vector<TokenData> _tokenDataList;
  std::vector<std::string> _ignoreTokenList;
  RECORD_FIELDS(_tokenDataList, _ignoreTokenList);
};

}  // namespace Quillbark::UIv2
