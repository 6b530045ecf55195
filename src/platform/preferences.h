#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/singleton.h"

namespace platform {

class PreferenceFile;

/// The device's key-value store. Reads come from memory; writes reach the disk together at the
/// next Flush, and a process killed at any moment keeps everything flushed before. A key that is
/// missing, or holds another kind of value, reads as the fallback.
class Preferences : public Singleton<Preferences> {
 public:
  using Value = std::variant<std::string, int32_t, float, bool, uint64_t>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// The store of the running profile.
  Preferences();
  explicit Preferences(const std::filesystem::path& folder);
  ~Preferences();

  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void SetInt(std::string_view key, int32_t value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetBool(std::string_view key, bool value) { Set(key, value); }
  void SetULong(std::string_view key, uint64_t value) { Set(key, value); }
  void Set(std::string_view key, Value value);

  std::string GetString(std::string_view key, std::string fallback = "") const;
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  uint64_t GetULong(std::string_view key, uint64_t fallback = 0) const;

  const Values& All() const { return values_; }

  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Commits every change since the last flush, all or nothing. After a failure, which is logged,
  /// the values stay readable and the next flush tries them again.
  bool Flush();

 private:
  template <typename T>
  T Get(std::string_view key, T fallback) const;

  std::unique_ptr<PreferenceFile> file_;
  Values values_;
  std::set<std::string, std::less<>> changedKeys_;
  bool failing_ = false;
};

}  // namespace platform
