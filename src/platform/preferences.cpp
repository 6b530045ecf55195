/*
 * Keeps typed values in memory under string keys and passes them to a PreferenceFile in batches.
 * The whole map is loaded once, at construction; after that, setting and deleting touch only the
 * map and note the key in changedKeys_. Flush hands Commit both the map and the noted keys, where
 * a noted key that the map lacks is a deleted one.
 */
#include "platform/preferences.h"

#include "engine/base/log.h"
#include "platform/preference_file.h"
#include "platform/profile.h"

namespace platform {

Preferences::Preferences() : Preferences(Profile::Instance().Folder()) {}

// file_ is declared before values_, so it is already built when its Load fills the map.
Preferences::Preferences(const std::filesystem::path& folder)
    : file_(std::make_unique<PreferenceFile>(folder)), values_(file_->Load()) {}

Preferences::~Preferences() = default;

void Preferences::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  // Variants are equal only when their types match too: replacing the int 1 with true counts as a
  // change.
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changedKeys_.emplace(key);
}

template <typename T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

int32_t Preferences::GetInt(std::string_view key, int32_t fallback) const {
  return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  return Get(key, fallback);
}

bool Preferences::GetBool(std::string_view key, bool fallback) const { return Get(key, fallback); }

uint64_t Preferences::GetULong(std::string_view key, uint64_t fallback) const {
  return Get(key, fallback);
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  // Noted before the erase, since key may view the string inside the entry that goes.
  changedKeys_.emplace(key);
  values_.erase(found);
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : values_) changedKeys_.insert(key);
  values_.clear();
}

bool Preferences::Flush() {
  if (changedKeys_.empty()) return true;
  const std::optional<std::string> failure = file_->Commit(values_, changedKeys_);
  // A success resets failing_, so the first failure after it is logged again.
  const bool wasFailing = std::exchange(failing_, failure.has_value());
  if (!failure) {
    changedKeys_.clear();
    return true;
  }
  // One tap can flush a hundred times: a full disk is reported once, not for each.
  if (!wasFailing) Log::Error("The game could not be saved: {}", *failure);
  return false;
}

}  // namespace platform
