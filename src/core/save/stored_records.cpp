/*
 * Holds the parts of loading saved JSON that do not depend on the record type: fetching and
 * parsing the text, keeping a damaged text under a second key, and reading and clamping ints. The
 * record templates start from `LoadStoredJson`, then use `ReadStored` and `KeepInRange` on the int
 * fields.
 */
#include "core/save/stored_records.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/saturate.h"

std::string AsideKeyOf(const std::string& key) { return key + "_damaged"; }

void SetAside(const std::string& key, const std::string& reason) {
  // An error, because a release build logs nothing less, and progress may have been lost.
  Log::Error("The saved {} is damaged ({}); its text is kept as {}", key, reason, AsideKeyOf(key));
  SaveLoader& save = SaveLoader::Instance();
  // There is one copy for a key, so later damage replaces the earlier copy.
  save.SetStr(AsideKeyOf(key), save.GetStr(key));
}

std::optional<Json> LoadStoredJson(const std::string& key) {
  const std::string text = SaveLoader::Instance().GetStr(key);
  // A missing key reads as empty too, so a first run sets nothing aside.
  if (text.empty()) return std::nullopt;
  std::string error;
  std::optional<Json> json = Json::Parse(text, &error);
  if (!json) SetAside(key, error);
  return json;
}

std::string OutOfRange(std::string_view name) { return fmt::format("{} out of range", name); }

// With a range of 0 to 5, a 9 becomes 5 and the result is false. A name that `form` does not list
// passes unchanged.
bool KeepInRange(const StoredForm& form, std::string_view name, int& value) {
  for (const StoredNumber& number : form.numbers) {
    if (number.name != name || (number.least <= value && value <= number.most)) continue;
    value = std::clamp(value, number.least, number.most);
    return false;
  }
  return true;
}

bool ReadStored(const Json& json, int& value, JsonError& error) {
  const std::optional<double> number = json.AsNumber();
  if (!number) return error.Expected("a number", json);
  value = TruncateToInt(*number);
  return true;
}
