#pragma once

#include <string>

#include "core/save/stored_form.h"

/// What is saved of one kind of rude or special visitor.
struct UserVisitorState {
  std::string key;
  int visitCount = 0;
  bool own = false;

  const std::string& Id() const { return key; }

  RECORD_FIELDS(key, visitCount, own);
  static constexpr StoredForm kStoredForm{.numbers = {{{"visitCount"}}}};
};
