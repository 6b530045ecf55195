/*
 * Plays a first campaign day several times and compares the saved files, which must be the same
 * byte for byte for one seed and differ for another.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "playtest/command.h"

namespace {

using Files = std::map<std::string, std::string>;

/// The bytes of every file in the profile after a new player's first day.
Files ProfileAfterADay(uint64_t seed) {
  const platform::TemporaryFolder profile;
  {
    // The inner scope ends the session before the files are read.
    RuntimeOptions options;
    options.profileFolder = profile.Path();
    options.seed = seed;
    // Declared ahead of the session, so it outlives the session that writes to it.
    std::ostringstream report;
    playtest::Session session(options);
    session.output = &report;
    playtest::Command::RunLine(session, "campaign 1");
  }
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(profile.Path())) {
    std::ifstream file(entry.path(), std::ios::binary);
    files[entry.path().filename()].assign(std::istreambuf_iterator(file), {});
  }
  return files;
}

TEST(LongCampaign, TheSameSeedClockAndTapsGiveTheSameSave) {
  const Files first = ProfileAfterADay(1);
  const Files again = ProfileAfterADay(1);
  // With equal counts, finding each first name in the second map proves that both hold the same
  // names; at() throws on a missing one.
  ASSERT_EQ(first.size(), again.size());
  for (const auto& [name, bytes] : first) EXPECT_TRUE(bytes == again.at(name)) << name;
  EXPECT_FALSE(first.at("preferences.db") == ProfileAfterADay(2).at("preferences.db"));
}

}  // namespace
