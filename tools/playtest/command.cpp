/*
 * Keeps the table of script commands and turns a line of text into a call. Each Command enters
 * itself under the first word of its usage when it is constructed. RunLine looks that word up,
 * lets Parse split the rest as the usage describes, and calls the function. Bad input is thrown as
 * a Failure, which RunScript catches and reports with the line's number.
 */
#include "playtest/command.h"

#include <charconv>
#include <cmath>
#include <map>
#include <span>

#include "engine/base/strings.h"

namespace playtest {
namespace {

constexpr std::string_view kSpaces = " \t";

// A static inside a function, because commands are globals of several source files and may be
// constructed before this file's own globals. The keys are views into the usage texts, which must
// therefore outlive the table.
std::map<std::string_view, const Command*>& Commands() {
  static std::map<std::string_view, const Command*> commands;
  return commands;
}

void SkipSpaces(std::string_view& text) {
  // With nothing but spaces left the search gives npos, and removing more than the size is
  // undefined.
  text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
}

/// Removes the next word from `text`; gives nothing at the end or at a comment.
std::optional<std::string> TakeWord(std::string_view& text) {
  SkipSpaces(text);
  // A # counts only where a word would begin, so a#b is one word and a quoted # is text.
  if (text.empty() || text.front() == '#') return std::nullopt;
  const bool quoted = text.front() == '"';
  if (quoted) text.remove_prefix(1);
  const size_t end = text.find_first_of(quoted ? "\"" : kSpaces);
  if (quoted && end == std::string_view::npos) throw Failure("a quote is not closed");
  const std::string word(text.substr(0, end));
  // Also drops the closing quote: of "a b" 2 the word has three characters, four are removed, and
  // the 2 is left with its space.
  text.remove_prefix(word.size() + quoted);
  return word;
}

}  // namespace

int Arguments::Int(size_t index) const {
  if (const std::optional<int> value = ParseInt(Word(index))) return *value;
  throw Failure("\"{}\" is not a whole number", Word(index));
}

double Arguments::Number(size_t index) const {
  const std::string& word = Word(index);
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character that does not fit, so 3x is refused by the check of
  // the end. It also reads inf and nan, which isfinite refuses.
  if (error == std::errc() && end == word.data() + word.size() && std::isfinite(value))
    return value;
  throw Failure("\"{}\" is not a number", word);
}

int Arguments::Count(size_t index) const {
  if (Int(index) < 0) throw Failure("{} is below zero", Word(index));
  return Int(index);
}

double Arguments::Seconds(size_t index) const {
  if (Number(index) < 0) throw Failure("{} is below zero", Word(index));
  return Number(index);
}

Command::Command(std::string_view usage, Function function) : usage_(usage), function_(function) {
  Commands()[usage.substr(0, usage.find(' '))] = this;
}

void Command::RunLine(Session& session, std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  const std::optional<std::string> name = TakeWord(line);
  if (!name) return;
  const auto found = Commands().find(*name);
  if (found == Commands().end()) throw Failure("unknown command \"{}\"", *name);
  found->second->function_(session, found->second->Parse(line));
  session.CheckErrors();
}

std::vector<std::string> Command::Usages() {
  std::vector<std::string> usages;
  for (const auto& [name, command] : Commands()) usages.emplace_back(command->usage_);
  return usages;
}

Arguments Command::Parse(std::string_view rest) const {
  const std::vector<std::string> places = Split(usage_, ' ');
  std::vector<std::string> words;
  for (const std::string& place : std::span(places).subspan(1)) {
    if (place.ends_with("...")) {
      // Only the one space that ends the word before is not part of it.
      words.emplace_back(rest.substr(std::min<size_t>(1, rest.size())));
      return Arguments(std::move(words));
    }
    // An optional word that is left out adds nothing, so Has gives false for its index.
    if (std::optional<std::string> word = TakeWord(rest)) {
      words.push_back(*std::move(word));
    } else if (!place.starts_with('[')) {
      throw Failure("{} is missing; usage: {}", place, usage_);
    }
  }
  if (TakeWord(rest)) throw Failure("too many words; usage: {}", usage_);
  return Arguments(std::move(words));
}

std::optional<std::string> RunScript(Session& session, std::istream& script,
                                     std::string_view name) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    // Blank lines and comments count too, so the number matches the script's own lines.
    ++number;
    try {
      Command::RunLine(session, line);
    } catch (const std::exception& failure) {
      return fmt::format("{}:{}: {}", name, number, failure.what());
    }
    session.output->flush();
  }
  return std::nullopt;
}

}  // namespace playtest
