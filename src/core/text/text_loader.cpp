/*
 * Holds the text table in a map by key and looks up the column of the current language at each
 * call. The constructor fills the map and then settles the language, from the save or else from
 * the device. A change of language updates the fonts, calls the listeners and is saved. A text
 * fetched earlier does not change by itself, so whoever shows it must fetch it again in a
 * callback.
 */
#include "core/text/text_loader.h"

#include "core/save/save_loader.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/base/strings.h"
#include "engine/text/fonts.h"
#include "platform/device.h"

namespace {

constexpr const char* kTablePath = "Json/TextData";
// The language is saved under its enum name, so renaming an enumerator makes older saves fall back
// to English.
constexpr const char* kLanguageKey = "curLanguage";

Language DeviceLanguage() {
  using platform::SystemLanguage;
  switch (platform::Device::Instance().language) {
    case SystemLanguage::japanese: return Language::japanese;
    case SystemLanguage::korean: return Language::korean;
    case SystemLanguage::thai: return Language::thai;
    case SystemLanguage::vietnamese: return Language::vietnamese;
    case SystemLanguage::chinese_simplified: return Language::chinese_simplified;
    case SystemLanguage::chinese_traditional: return Language::chinese_traditional;
    default: return Language::english;
  }
}

const char* FontTagOf(Language language) {
  switch (language) {
    case Language::korean: return "ko";
    case Language::chinese_traditional: return "zh-tw";
    case Language::japanese: return "ja";
    case Language::chinese_simplified: return "zh-cn";
    case Language::vietnamese: return "vi";
    case Language::thai: return "th";
    default: return "en";
  }
}

std::string Cell(const Json& row, std::string_view column) {
  // A cell that holds no text is logged and left empty, and the rest of its row still loads.
  if (const std::string* text = row[column].AsString()) return *text;
  Log::Error("{}: row {} has no text \"{}\"", kTablePath, row["key"].Dump(), column);
  return "";
}

}  // namespace

// The reference points into this row and lasts only as long as the row does.
const std::string& TextData::In(Language language) const {
  switch (language) {
    case Language::korean: return korean;
    case Language::chinese_traditional: return chinese_traditional;
    case Language::japanese: return japanese;
    case Language::chinese_simplified: return chinese_simplified;
    case Language::vietnamese: return vietnamese;
    case Language::thai: return thai;
    default: return english;
  }
}

TextLoader::TextLoader() {
  LoadTable();
  LoadLanguage();
}

void TextLoader::LoadTable() {
  const std::optional<Json> table = Resources::LoadJson(kTablePath);
  // Without a table the map stays empty, and each lookup of a key then logs and gives "".
  if (!table || !table->AsArray()) return;
  for (const Json& row : *table->AsArray()) {
    const std::string key = Cell(row, "key");
    // The first row with a key wins; later ones are passed over without a log.
    if (textDatas.contains(key)) continue;
    textDatas[key] = {
        .key = key,
        .korean = Cell(row, "korean"),
        .english = Cell(row, "english"),
        .chinese_traditional = Cell(row, "chinese_traditional"),
        .chinese_simplified = Cell(row, "chinese_simplified"),
        .japanese = Cell(row, "japanese"),
        .vietnamese = Cell(row, "vietnamese"),
        .thai = Cell(row, "thai"),
    };
  }
}

void TextLoader::LoadLanguage() {
  const std::string stored = SaveLoader::Instance().GetStr(kLanguageKey);
  if (stored.empty()) {
    // This also saves the device's language, so later starts take the other branch and no longer
    // follow the device. No listener can be connected yet, as the constructor is still running.
    SetLanguage(DeviceLanguage());
  } else {
    // An unknown name reads as English but is not written back; the save keeps it until the next
    // `SetLanguage`.
    curLanguage = ParseEnum<Language>(stored).value_or(Language::english);
    Fonts::SetLanguage(FontTagOf(curLanguage));
  }
}

std::string TextLoader::GetText(const std::string& key) const {
  const TextData* row = GetTextData(key);
  if (!row && !key.empty()) Log::Error("{} has no row \"{}\"", kTablePath, key);
  // The table writes a line break as a backslash and an "n", which become one real line break
  // here; `GetTextData` leaves them as they are.
  return row ? ReplaceAll(row->In(curLanguage), "\\n", "\n") : "";
}

const TextData* TextLoader::GetTextData(const std::string& key) const {
  const auto found = textDatas.find(key);
  // The map is filled only in the constructor, so this pointer stays good for the loader's life.
  return found == textDatas.end() ? nullptr : &found->second;
}

void TextLoader::SetLanguage(Language language) {
  curLanguage = language;
  Fonts::SetLanguage(FontTagOf(curLanguage));
  // Comes after the language and fonts are set, because a callback may fetch its text at once.
  languageChangeCallback.Emit();
  SaveLoader::Instance().SetStr(kLanguageKey, NameOf(curLanguage));
}

void TextLoader::AddLanguageChange(const Trackable& owner, Action callback) {
  languageChangeCallback.Connect(owner, std::move(callback));
}
