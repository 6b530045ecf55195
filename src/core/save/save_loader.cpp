/*
 * Passes typed reads and writes by string key to the platform's preference store, which holds the
 * data; the class itself keeps only the set of keys already reported. The string, int, float and
 * bool setters flush before they return. Int and float reads pass a range check on the way back,
 * while strings, booleans and 64-bit numbers come back as the store gives them.
 */
#include "core/save/save_loader.h"

#include "engine/base/log.h"
#include "platform/preferences.h"

namespace {

platform::Preferences& Store() { return platform::Preferences::Instance(); }

}  // namespace

void SaveLoader::SetStr(const std::string& key, const std::string& value) {
  Store().SetString(key, value);
  Store().Flush();
}

std::string SaveLoader::GetStr(const std::string& key, const std::string& fallback) const {
  return Store().GetString(key, fallback);
}

void SaveLoader::SetInt(const std::string& key, int value) {
  Store().SetInt(key, value);
  Store().Flush();
}

int SaveLoader::GetInt(const std::string& key, int fallback, SavedRange<int> range) const {
  return InRange(key, Store().GetInt(key, fallback), fallback, range);
}

void SaveLoader::SetFloat(const std::string& key, float value) {
  Store().SetFloat(key, value);
  Store().Flush();
}

float SaveLoader::GetFloat(const std::string& key, float fallback, SavedRange<float> range) const {
  return InRange(key, Store().GetFloat(key, fallback), fallback, range);
}

void SaveLoader::SetBool(const std::string& key, bool value) {
  Store().SetBool(key, value);
  Store().Flush();
}

bool SaveLoader::GetBool(const std::string& key, bool fallback) const {
  return Store().GetBool(key, fallback);
}

void SaveLoader::SetULong(const std::string& key, std::uint64_t value) {
  Store().SetULong(key, value);
}

std::uint64_t SaveLoader::GetULong(const std::string& key, std::uint64_t fallback) const {
  return Store().GetULong(key, fallback);
}

namespace {

// An error, because a release build logs nothing less. The next save of the key mends it.
template <class T>
void Report(std::string_view key, T value, T fallback) {
  Log::Error("The saved {} is damaged ({} is out of range); it reads as {}", key, value, fallback);
}

}  // namespace

void ReportOutOfRange(std::string_view key, int value, int fallback) {
  Report(key, value, fallback);
}

void ReportOutOfRange(std::string_view key, float value, float fallback) {
  Report(key, value, fallback);
}

// The fallback passes before the range is tested, so a caller may choose one outside the range,
// such as -1 for a count, without a false report. With `kSavedCount` and a fallback of 0, a stored
// -5 fails both tests and reads as 0. The stored value itself is not rewritten.
template <class T>
T SaveLoader::InRange(const std::string& key, T value, T fallback, SavedRange<T> range) const {
  if (value == fallback || range.Holds(value)) return value;
  // `insert` tells whether the key is new, so a damaged key that is read often is logged once.
  if (reported_.insert(key).second) ReportOutOfRange(key, value, fallback);
  return fallback;
}

void SaveLoader::DeleteAllData() {
  Store().DeleteAll();
  Store().Flush();
}
