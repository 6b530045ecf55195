#include "core/save/stored_records.h"

#include "engine/base/log.h"
#include "engine/base/saturate.h"

std::string AsideKeyOf(const std::string& key) { return key + "_damaged"; }

void SetAside(const std::string& key, const std::string& reason) {
  // An error, because a release build logs nothing less, and progress may have been lost.
  Log::Error("The saved {} is damaged ({}); its text is kept as {}", key, reason, AsideKeyOf(key));
  SaveLoader& save = SaveLoader::Instance();
  save.SetStr(AsideKeyOf(key), save.GetStr(key));
}

std::optional<Json> LoadStoredJson(const std::string& key) {
  const std::string text = SaveLoader::Instance().GetStr(key);
  if (text.empty()) return std::nullopt;
  std::string error;
  std::optional<Json> json = Json::Parse(text, &error);
  if (!json) SetAside(key, error);
  return json;
}

bool ReadStored(const Json& json, int& value, JsonError& error) {
  const std::optional<double> number = json.AsNumber();
  if (!number) return error.Expected("a number", json);
  value = TruncateToInt(*number);
  return true;
}
