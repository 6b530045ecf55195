/*
 * Drives one playtest session in frames, seconds or script lines, and looks back at what it logged
 * and journalled. The timed calls all come down to the session's single-frame step. Each message
 * is copied into the fixture's own list, while errors wait in the session until a test takes them;
 * any left at the end fail the test.
 */
#include "support/game_test.h"

#include "engine/base/saturate.h"
#include "playtest/command.h"

namespace {

// Rounds to the nearest whole frame: at 60 frames a second, 0.4 s is 24 frames.
int FramesIn(double seconds) { return RoundToInt(seconds * playtest::Session::kFramesPerSecond); }

}  // namespace

GameTest::GameTest() {
  session.onLog = [this](const LogMessage& message) { logged.push_back(message); };
}

GameTest::~GameTest() {
  if (session.allowErrors) return;
  for (const std::string& error : session.errors) ADD_FAILURE() << "Logged error: " << error;
}

void GameTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) session.Step();
}

void GameTest::RunSeconds(double seconds) { Step(FramesIn(seconds)); }

bool GameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and once more after the last, so 2 s means at
  // most 120 steps and 121 tests.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

std::string GameTest::Play(std::string_view script, std::source_location site) {
  std::istringstream lines{std::string(script)};
  std::ostringstream printed;
  std::ostream* const before = std::exchange(session.output, &printed);
  const std::optional<std::string> failure = playtest::RunScript(
      session, lines, fmt::format("{}:{}: script", site.file_name(), site.line()));
  // Put back before the throw, or the session would go on writing to a local stream that is gone.
  session.output = before;
  if (failure) throw std::runtime_error(*failure);
  return printed.str();
}

bool GameTest::TakeError(std::string_view text) {
  const auto found = std::ranges::find_if(
      session.errors, [&](const std::string& error) { return error.find(text) != error.npos; });
  if (found == session.errors.end()) return false;
  // Removes one match only, so an error logged twice has to be taken twice.
  session.errors.erase(found);
  return true;
}

int GameTest::CountLogged(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(logged, [&](const LogMessage& message) {
    return message.text.find(text) != std::string::npos;
  }));
}

std::vector<platform::JournalEntry> GameTest::Events(std::string_view service,
                                                     std::string_view event) const {
  std::vector<platform::JournalEntry> entries;
  for (const platform::JournalEntry& entry : session.journal) {
    if (entry.service != service) continue;
    if (event.empty() || entry.event == event) entries.push_back(entry);
  }
  return entries;
}
