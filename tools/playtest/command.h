#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/session.h"

namespace playtest {

/// The words after a command's name. Reading one as what it is not is a Failure.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  bool Has(size_t index) const { return index < words_.size(); }
  const std::string& Word(size_t index) const { return words_.at(index); }
  int Int(size_t index) const;
  double Number(size_t index) const;
  // These refuse what is below zero.
  int Count(size_t index) const;
  double Seconds(size_t index) const;

 private:
  std::vector<std::string> words_;
};

/// A script command. Defining one in any file of this folder adds it:
///
///     const Command kWait("wait SECONDS", [](Session& session, const Arguments& arguments) {
///       session.RunSeconds(arguments.Seconds(0));
///     });
///
/// The usage gives the name and the number of words; those in [brackets] are optional, and a last
/// one that ends in "..." is the rest of the line as it stands. Throw a Failure to fail.
class Command {
 public:
  using Function = void (*)(Session&, const Arguments&);

  Command(std::string_view usage, Function function);

  /// Runs one line of a script, which may be blank or a comment.
  static void RunLine(Session& session, std::string_view line);
  static std::vector<std::string> Usages();

 private:
  Arguments Parse(std::string_view rest) const;

  std::string_view usage_;
  Function function_;
};

/// Runs a script up to its first failure, and gives that as "NAME:LINE: reason".
std::optional<std::string> RunScript(Session& session, std::istream& script, std::string_view name);

}  // namespace playtest
