// The commands that prepare and check the save.

#include "engine/base/strings.h"
#include "platform/preferences.h"
#include "playtest/command.h"

namespace playtest {
namespace {

using platform::Preferences;

// Text is kept exactly as given, with any # in it. For the other kinds a comment is cut off at the
// first #, so "5 # coins" as int gives 5.
Preferences::Value ParseValue(const std::string& kind, const std::string& text) {
  if (kind == "text") return text;
  const std::string_view word = Trim(std::string_view(text).substr(0, text.find('#')));
  if (kind == "int") {
    if (const std::optional<int> value = ParseInt(word)) return *value;
  } else if (kind == "float") {
    if (const std::optional<float> value = ParseFloat(word)) return *value;
  } else if (kind == "bool") {
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
  } else {
    throw Failure("\"{}\" is not int, float, bool or text", kind);
  }
  // Reached when the kind is known but the text does not fit it, such as "abc" for an int.
  throw Failure("\"{}\" is no {}", word, kind);
}

// Null means that the key is absent, and the commands below report it in that word.
const Preferences::Value* FindValue(const std::string& key) {
  const Preferences::Values& values = Preferences::Instance().All();
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

// Formats whichever type is held. A bool comes out as true or false, so one that was set as 1 has
// to be expected as true.
std::string ToText(const Preferences::Value& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

/// The expected text may stand bare or in quotes, and a comment may follow it.
bool Matches(const Preferences::Value* value, std::string_view expected) {
  // Lets a script check that a key is missing, with "expect-key KEY absent".
  const std::string actual = value ? ToText(*value) : "absent";
  // Compares before anything is trimmed, so that a stored text which itself contains " #" can
  // still match in full.
  if (expected == actual) return true;
  // Cuts at the last " #", so "a #1 # note" is compared as "a #1".
  expected = Trim(expected.substr(0, expected.rfind(" #")));
  if (value && std::holds_alternative<float>(*value)) {
    // Compares as numbers, so an expected 0.50 matches a stored 0.5. Text that is no number parses
    // to nothing, which equals no float.
    return ParseFloat(expected) == std::get<float>(*value);
  }
  return expected == actual || expected == '"' + actual + '"';
}

const Command kSet("set KEY int|float|bool|text VALUE...", [](Session&,
                                                              const Arguments& arguments) {
  Preferences::Instance().Set(arguments.Word(0), ParseValue(arguments.Word(1), arguments.Word(2)));
  Preferences::Instance().Flush();
});

const Command kUnset("unset KEY", [](Session&, const Arguments& arguments) {
  Preferences::Instance().DeleteKey(arguments.Word(0));
  Preferences::Instance().Flush();
});

const Command kGet("get KEY", [](Session& session, const Arguments& arguments) {
  const Preferences::Value* value = FindValue(arguments.Word(0));
  *session.output << arguments.Word(0) << (value ? '=' + ToText(*value) : " absent") << '\n';
});

const Command kKeys("keys", [](Session& session, const Arguments&) {
  for (const auto& [key, value] : Preferences::Instance().All()) {
    *session.output << key << '=' << ToText(value) << '\n';
  }
});

const Command kExpectKey("expect-key KEY VALUE...", [](Session&, const Arguments& arguments) {
  const Preferences::Value* value = FindValue(arguments.Word(0));
  if (Matches(value, arguments.Word(1))) return;
  throw Failure("{} is {}, not {}", arguments.Word(0), value ? ToText(*value) : "absent",
                arguments.Word(1));
});

const Command kExpectKeyHas("expect-key-has KEY TEXT...", [](Session&, const Arguments& arguments) {
  const Preferences::Value* value = FindValue(arguments.Word(0));
  // An absent key fails here whatever the text is.
  if (value && ToText(*value).find(arguments.Word(1)) != std::string::npos) return;
  throw Failure("{} is {}, without {}", arguments.Word(0), value ? ToText(*value) : "absent",
                arguments.Word(1));
});

}  // namespace
}  // namespace playtest
