/*
 * Checks the files kept in the profile folder: writes that replace a file whole or not at all,
 * names confined to the folder, the lock on it and the journal of events. The last test needs no
 * profile and covers reading the system language.
 */
#include "platform/profile.h"

#include "engine/base/resources.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/profile_lock.h"
#include "support/game_test.h"

namespace platform {
namespace {

using ProfileTest = GameTest;

TEST_F(ProfileTest, AFailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(Profile::Instance().Write("notes/a", "old"));
  // A folder with something in it stands where the write puts its temporary file, so the write
  // fails before it touches the old content.
  std::filesystem::create_directories(ProfileFolder() / "notes/a.tmp/in-the-way");
  EXPECT_FALSE(Profile::Instance().Write("notes/a", "new"));
  EXPECT_TRUE(TakeError("notes/a"));
  EXPECT_EQ(Profile::Instance().Read("notes/a"), "old");
  EXPECT_EQ(Profile::Instance().Read("notes/b"), std::nullopt);
}

TEST_F(ProfileTest, NamesStayInsideTheFolder) {
  // Resolves to a place one level above the profile folder. A leading slash, in contrast, is
  // accepted and taken as relative to the folder.
  EXPECT_FALSE(Profile::Instance().Write("a/../../outside", "x"));
  EXPECT_TRUE(TakeError("outside"));
  EXPECT_TRUE(Profile::Instance().Write("/rooted", "x"));
  EXPECT_EQ(ReadFile(ProfileFolder() / "rooted"), "x");
}

TEST(ProfileLockTest, OnlyOneHolderAtATime) {
  const TemporaryFolder folder;
  {
    const ProfileLock first(folder.Path());
    EXPECT_FALSE(first.HeldByAnother());
    // The lock must hold between two objects of one process too. It is free again once the first
    // goes out of scope.
    EXPECT_TRUE(ProfileLock(folder.Path()).HeldByAnother());
  }
  EXPECT_FALSE(ProfileLock(folder.Path()).HeldByAnother());
}

TEST_F(ProfileTest, TheJournalKeepsOrderAndStaysBounded) {
  // The key z appears twice on purpose: parameters keep their order and duplicates, and numbers
  // stay unquoted.
  Journal::Instance().Record("s", "first", {{"z", "a\"\n"}, {"a", 2}, {"z", 0.5}});
  Restart();
  Journal::Instance().Record("s", "second");
  EXPECT_EQ(Profile::Instance().Read("journal.jsonl"),
            R"({"service":"s","event":"first","parameters":{"z":"a\"\n","a":2,"z":0.5}})"
            "\n"
            R"({"service":"s","event":"second","parameters":{}})"
            "\n");

  // 35 records of a tenth each come to 3.5 times the limit, so old entries must go. More than one
  // limit's worth remains, and at most two.
  const std::string bulk(Journal::kMaxFileBytes / 10, 'x');
  for (int i = 0; i < 35; ++i) Journal::Instance().Record("s", bulk);
  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(ProfileFolder())) {
    bytes += file.file_size();
  }
  EXPECT_GT(bytes, Journal::kMaxFileBytes);
  EXPECT_LE(bytes, 2 * Journal::kMaxFileBytes);
}

TEST(DeviceTest, ReadsLocalesAndLanguageNames) {
  using enum SystemLanguage;
  // A prefix is not enough, as kok_IN is not Korean, and in zh-Hant-CN the script outweighs the
  // region.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"ko_KR.UTF-8", korean},
      {"korean", korean},
      {"kok_IN", other},
      {"th", thai},
      {"zh", chinese},
      {"zh_CN", chinese_simplified},
      {"zh-Hant-CN", chinese_traditional},
      {"chinese_traditional", chinese_traditional},
      {"", other},
  };
  for (const auto& [text, language] : cases) EXPECT_EQ(ParseSystemLanguage(text), language) << text;
}

}  // namespace
}  // namespace platform
