#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/named_enum.h"
#include "engine/base/signal.h"
#include "engine/scene/singleton.h"

NAMED_ENUM(Language, english, korean, chinese_traditional, japanese, chinese_simplified, vietnamese,
           thai);

/// One row of the text table.
struct TextData {
  std::string key;
  std::string korean;
  std::string english;
  std::string chinese_traditional;
  std::string chinese_simplified;
  std::string japanese;
  std::string vietnamese;
  std::string thai;

  const std::string& In(Language language) const;
};

/// Every text that the player reads, from "Json/TextData", in the current language. That is the
/// device's at the first start, and afterwards the player's choice.
class TextLoader : public Singleton<TextLoader> {
 public:
  TextLoader();

  /// Empty for a key that the table lacks. An empty cell does not fall back to another language.
  std::string GetText(const std::string& key) const;
  /// The whole row, as written; null for a key that the table lacks.
  const TextData* GetTextData(const std::string& key) const;

  Language GetLanguage() const { return curLanguage; }
  void SetLanguage(Language language);
  /// Calls back after each change for as long as `owner` lives. An owner has one callback.
  void AddLanguageChange(const Trackable& owner, Action callback);

 private:
  void LoadTable();
  void LoadLanguage();

  std::unordered_map<std::string, TextData> textDatas;
  Language curLanguage = Language::english;
  Signal<> languageChangeCallback;
};

/// The key's text in the current language.
inline std::string Localized(const std::string& key) { return TextLoader::Instance().GetText(key); }
