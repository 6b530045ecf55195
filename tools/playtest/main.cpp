/*
 * Turns the command line into runtime options, opens one session on them and feeds it scripts: the
 * named files in turn, or standard input when there are none. A failure within a script comes back
 * as text and ends the run with status 1. An exception that gets as far as main ends it with
 * status 2 and the usage text. The session fills in a profile folder before the lock on that
 * folder is taken, so those two steps cannot swap.
 */
#include <filesystem>
#include <fstream>
#include <span>

#include "engine/base/resources.h"
#include "engine/base/strings.h"
#include "platform/profile_lock.h"
#include "playtest/command.h"

namespace playtest {
namespace {

constexpr int kScriptFailed = 1;
constexpr int kBadUsage = 2;
constexpr const char* kUsage =
    "usage: playtest [--profile DIR] [--seed N] [--screen 1080x1920] [--language korean] [--dev]\n"
    "                [--data DIR] [--verbose] [FILE ...]\n";

struct CommandLine {
  RuntimeOptions options;
  std::vector<std::string> files;
  bool verbose = false;
  bool help = false;
};

// A side that is no number becomes 0 and so fails the same range check as a size out of bounds.
// The count is checked too, because a lone "1080" would serve as both front and back and pass as
// 1080 by 1080.
void ReadScreenSize(const std::string& text, RuntimeOptions& options) {
  constexpr int kMaxSide = 8192;
  const std::vector<std::string> sides = Split(text, 'x');
  options.screenWidth = ParseInt(sides.front()).value_or(0);
  options.screenHeight = ParseInt(sides.back()).value_or(0);
  const auto [shorter, longer] = std::minmax(options.screenWidth, options.screenHeight);
  if (sides.size() != 2 || shorter < 1 || longer > kMaxSide) {
    throw Failure("\"{}\" is no screen size", text);
  }
}

/// Each file under `folder` stands in for the shipped one at the same path: `Json/X.json` for
/// `data/Json/X.json`. Only that text changes; the game reads it as it would the shipped one.
void ReadDataFolder(const std::filesystem::path& folder, RuntimeOptions& options) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::is_directory(folder, error)) throw Failure("{} is no folder", folder.string());
  // A folder that cannot be opened yields an end iterator, so the loop is skipped and the error is
  // left for the check after it.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error)) continue;
    const std::optional<std::string> text = ReadFile(entry.path());
    if (!text) throw Failure("{} cannot be read", entry.path().string());
    // The key is the path below the folder, with forward slashes and without its last extension:
    // Json/X.json is stored as Json/X. Files that differ only in extension share a key, and the
    // one visited last wins.
    fs::path path = entry.path().lexically_relative(folder);
    options.replacedResources[path.replace_extension().generic_string()] = *text;
  }
  if (error) throw Failure("{} cannot be read: {}", folder.string(), error.message());
}

CommandLine ReadCommandLine(std::span<char*> words) {
  CommandLine line;
  for (size_t at = 1; at < words.size(); ++at) {
    const std::string word = words[at];
    // Moves the loop's own index on, so the value is not read again as an option or a file. The
    // next word is taken whatever it looks like, even if it starts with two dashes.
    const auto value = [&]() -> std::string {
      if (++at == words.size()) throw Failure("{} needs a value", word);
      return words[at];
    };
    if (word == "--profile") {
      line.options.profileFolder = std::filesystem::absolute(value());
    } else if (word == "--seed") {
      const std::optional<int64_t> seed = ParseInt64(value());
      if (!seed) throw Failure("--seed needs a whole number");
      // A negative seed is allowed and wraps round: -1 becomes 18446744073709551615.
      line.options.seed = static_cast<uint64_t>(*seed);
    } else if (word == "--screen") {
      ReadScreenSize(value(), line.options);
    } else if (word == "--language") {
      line.options.deviceLanguage = value();
    } else if (word == "--dev") {
      line.options.developer = true;
    } else if (word == "--data") {
      ReadDataFolder(value(), line.options);
    } else if (word == "--verbose") {
      line.verbose = true;
    } else if (word == "--help") {
      line.help = true;
    } else if (word.starts_with("--")) {
      // Has to stay below the known options. A word with a single dash is not caught here and
      // counts as a file name.
      throw Failure("unknown option {}", word);
    } else {
      line.files.push_back(word);
    }
  }
  return line;
}

// Returns the first failure, or nothing if all went well. The files share one session, so each
// starts in the state that the one before it left.
std::optional<std::string> RunFiles(Session& session, const std::vector<std::string>& files) {
  if (files.empty()) return RunScript(session, std::cin, "stdin");
  for (const std::string& name : files) {
    std::ifstream file(name);
    // On some platforms a folder opens as a stream without complaint, hence the separate question.
    if (!file || std::filesystem::is_directory(name)) return name + ": cannot be read";
    if (auto failure = RunScript(session, file, name)) return failure;
  }
  return std::nullopt;
}

int Run(const CommandLine& line) {
  if (line.help) {
    std::cout << kUsage << "\ncommands:\n";
    for (const std::string& usage : Command::Usages()) std::cout << "  " << usage << '\n';
    return 0;
  }
  Session session(line.options);
  // Reads the folder from the session, not from the command line, where it is empty if no
  // --profile was given.
  const platform::ProfileLock lock(session.options.profileFolder);
  if (lock.HeldByAnother()) {
    std::cerr << "playtest: the game is already running on this profile\n";
    return kScriptFailed;
  }
  session.onLog = [&line](const LogMessage& message) {
    if (!line.verbose && message.type == LogType::Log) return;
    std::cerr << NameOf(message.type) << ": " << message.text << '\n';
  };

  std::optional<std::string> failure = RunFiles(session, line.files);
  // The store closes while the lock is still held, and errors of the shutdown count too.
  session.Restart();
  if (!failure && !session.allowErrors && !session.errors.empty()) {
    failure = "playtest: the game logged an error as it ended";
  }
  if (failure) std::cerr << *failure << '\n';
  return failure ? kScriptFailed : 0;
}

}  // namespace
}  // namespace playtest

int main(int count, char** words) {
  try {
    return playtest::Run(playtest::ReadCommandLine({words, static_cast<size_t>(count)}));
  } catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n' << playtest::kUsage;
    return playtest::kBadUsage;
  }
}
