#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/singleton.h"

namespace platform {

/// A named value of a reported event.
struct Parameter {
  using Value = std::variant<std::string, int64_t, double>;

  std::string name;
  Value value;

  bool operator==(const Parameter&) const = default;
};
using Parameters = std::vector<Parameter>;

/// One thing that an outside service was told.
struct JournalEntry {
  std::string service;
  std::string event;
  Parameters parameters;

  /// The first parameter of that name, or null.
  const Parameter::Value* Find(std::string_view name) const;
  /// `{"service":"...","event":"...","parameters":{...}}` on one line, parameters in order.
  std::string ToJson() const;
};

/// The record of all that would have gone to outside services, in order: JSON lines in the profile
/// folder. A full file replaces the one before it, so the two together stay bounded.
class Journal : public Singleton<Journal> {
 public:
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  Journal();

  void Record(std::string service, std::string event, Parameters parameters = {});

  /// Hands each later entry to `entries` as well, which must outlive the journal.
  void CopyTo(std::vector<JournalEntry>& entries) { copies_ = &entries; }

 private:
  void Open();
  void StartNewFile();

  std::filesystem::path path_;
  std::ofstream file_;
  std::size_t fileBytes_ = 0;
  bool failing_ = false;
  std::vector<JournalEntry>* copies_ = nullptr;
};

}  // namespace platform
