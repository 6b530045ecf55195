#pragma once

#include <gtest/gtest.h>

#include <source_location>
#include <sstream>

#include "playtest/session.h"

/// A Runtime on an empty temporary profile, with the clock at 06/02/2025 10:00:00. The game is not
/// launched until a script says so. A logged error that the test does not take fails it.
class GameTest : public testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  /// What the next Runtime is made from: change it, then `Restart()`.
  RuntimeOptions& Options() { return session.options; }
  const std::filesystem::path& ProfileFolder() const { return session.options.profileFolder; }
  /// A kill and a new, unlaunched Runtime. The profile and the clock carry over.
  void Restart() { session.Restart(); }

  /// Frames of a sixtieth of a second.
  void Step(int frames = 1);
  void RunSeconds(double seconds);
  /// Whether the condition came true in time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 60);

  /// Runs playtest commands, one a line, and gives what they printed. A failure ends the test.
  std::string Play(std::string_view script,
                   std::source_location site = std::source_location::current());

  /// Answers for the oldest logged error that holds this text; false when there is none.
  [[nodiscard]] bool TakeError(std::string_view text);
  /// How many messages of any type held this text.
  int CountLogged(std::string_view text) const;

  /// The journal's entries from one service, and of one event if that is given.
  std::vector<platform::JournalEntry> Events(std::string_view service,
                                             std::string_view event = "") const;

  std::vector<LogMessage> logged;
  playtest::Session session;
};
