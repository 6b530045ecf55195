/*
 * Works out the language and the machine that the game runs on. ParseSystemLanguage tries a
 * value's exact name first and a locale prefix second. Device feeds it the deviceLanguage option
 * of the current Runtime while it is being built, then asks uname for the rest. PreferredLocale
 * asks SDL instead, and Device does not call it.
 */
#include "platform/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>

#include "engine/scene/runtime.h"

namespace platform {
namespace {

struct LanguageTag {
  std::string_view locale;
  SystemLanguage language;
};

/// The first match counts, so plain "zh" comes after its regions and scripts.
constexpr LanguageTag kLanguageTags[] = {
    {"en", SystemLanguage::english},
    {"ja", SystemLanguage::japanese},
    {"ko", SystemLanguage::korean},
    {"th", SystemLanguage::thai},
    {"vi", SystemLanguage::vietnamese},
    {"zh_Hans", SystemLanguage::chinese_simplified},
    {"zh_CN", SystemLanguage::chinese_simplified},
    {"zh_SG", SystemLanguage::chinese_simplified},
    {"zh_Hant", SystemLanguage::chinese_traditional},
    {"zh_TW", SystemLanguage::chinese_traditional},
    {"zh_HK", SystemLanguage::chinese_traditional},
    {"zh_MO", SystemLanguage::chinese_traditional},
    {"zh", SystemLanguage::chinese},
};

}  // namespace

SystemLanguage ParseSystemLanguage(std::string_view text) {
  if (const auto named = ParseEnum<SystemLanguage>(text)) return *named;
  std::string locale(text.substr(0, text.find_first_of(".@")));
  std::ranges::replace(locale, '-', '_');
  // The closing underscore makes a tag match whole parts only: "zh-TW.UTF-8" becomes "zh_TW_" and
  // meets "zh_TW_" before "zh_", while "eng" becomes "eng_" and does not meet "en_".
  locale += '_';
  for (const LanguageTag& tag : kLanguageTags) {
    if (locale.starts_with(fmt::format("{}_", tag.locale))) return tag.language;
  }
  return SystemLanguage::other;
}

std::string PreferredLocale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string locale;
  // SDL ends its list with an entry whose language is null, so an empty list leaves the locale
  // empty.
  if (locales && locales->language) {
    locale = locales->language;
    if (locales->country) locale += fmt::format("_{}", locales->country);
  }
  SDL_free(locales);
  return locale;
}

Device::Device() : language(ParseSystemLanguage(Runtime::Current().Options().deviceLanguage)) {
  utsname system{};
  if (uname(&system) != 0) return;
  name = system.nodename;
  model = system.machine;
  operatingSystem = fmt::format("{} {}", system.sysname, system.release);
}

}  // namespace platform
