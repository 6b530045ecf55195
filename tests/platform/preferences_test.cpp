/*
 * Checks that the preference store keeps what was flushed through restarts, kills, damaged files,
 * a full disk and a read-only folder. Values live in memory until Flush reports that they are on
 * disk, and Restart drops what was not flushed. The store opens at its first use after a Restart,
 * so tests change its files between the two.
 */
#include "platform/preferences.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/base/resources.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public GameTest {
 protected:
  static Preferences& Store() { return Preferences::Instance(); }
  fs::path StoreFile() const { return ProfileFolder() / "preferences.db"; }
};

TEST_F(PreferencesTest, FlushedValuesOfEveryKindSurviveAndUnflushedOnesDoNot) {
  // The length is given because the text holds a zero byte, at which a plain constructor would
  // stop. The 37 bytes also take in the literal's closing zero.
  const std::string text("빵'); DROP TABLE preferences;--\0end", 37);
  Store().SetString("text", text);
  // Turned into a number, this would lose its zeros.
  Store().SetString("digits", "007");
  Store().SetInt("int", INT32_MIN);
  Store().SetFloat("float", 0.1f);
  Store().SetBool("bool", true);
  // Too large for a signed 64-bit integer, so it shows whether the full unsigned range survives.
  Store().SetULong("ulong", UINT64_MAX);
  Store().SetInt("deleted", 1);
  ASSERT_TRUE(Store().Flush());
  // The key was flushed first, so deleting it must remove a stored value and not merely a pending
  // one.
  Store().DeleteKey("deleted");
  ASSERT_TRUE(Store().Flush());
  const Preferences::Values flushed = Store().All();
  Store().SetInt("unflushed", 1);

  Restart();
  EXPECT_EQ(Store().All(), flushed);
  EXPECT_EQ(Store().GetString("text"), text);
  EXPECT_EQ(Store().GetInt("deleted", 5), 5);
  EXPECT_EQ(Store().GetInt("digits", 5), 5) << "another kind reads as the fallback";

  Store().DeleteAll();
  Store().Flush();
  Restart();
  EXPECT_TRUE(Store().All().empty());
}

// A child process flushes rising counts and reports each through a pipe until it is killed. The
// parent then opens the store and expects at least the last reported count, with both values from
// the same flush.
TEST_F(PreferencesTest, AKillAtAnyMomentKeepsEveryFlushWhole) {
  int32_t acknowledged = 0;
  for (int round = 0; round < 24; ++round) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      Preferences store(ProfileFolder());
      for (int32_t count = store.GetInt("count") + 1;; ++count) {
        store.SetInt("count", count);
        // Longer than two 4096-byte pages, so a flush cut short could leave this text and the
        // count apart.
        store.SetString("twin", std::string(9000, 'x') + std::to_string(count));
        // The count is sent after a successful flush, so a number in the pipe is a promise. _exit
        // keeps the child from running the test program's own exit handlers.
        if (!store.Flush() || write(channel[1], &count, sizeof count) < 0) _exit(1);
      }
    }
    // With the parent's copy of the write end open, the draining loop below would never see the
    // end of the pipe.
    close(channel[1]);
    // Even rounds die while opening the store, odd ones among flushes and checkpoints.
    const int flushesToAwait = round % 2 * round * 20;
    // Round 3 waits for 1 x 3 x 20 = 60 flushes, round 4 for none.
    for (int i = 0; i < flushesToAwait; ++i) {
      ASSERT_GT(read(channel[0], &acknowledged, sizeof acknowledged), 0);
    }
    usleep(round * 150);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (read(channel[0], &acknowledged, sizeof acknowledged) > 0) continue;
    close(channel[0]);

    const Preferences store(ProfileFolder());
    const int32_t count = store.GetInt("count");
    // The count may be higher than the last one reported, as the kill can fall between the flush
    // and the write to the pipe.
    ASSERT_GE(count, acknowledged);
    if (count > 0) {
      ASSERT_EQ(store.GetString("twin"), std::string(9000, 'x') + std::to_string(count));
    }
  }
  EXPECT_FALSE(fs::exists(ProfileFolder() / "preferences.damaged-1.db"));
}

TEST_F(PreferencesTest, ADamagedStoreIsSetAsideAndTheLastGoodCopyUsed) {
  constexpr std::size_t kPage = 4096;
  // Wrong content, an empty file, a file cut off 100 bytes into its second page, and a second page
  // overwritten behind an intact first one.
  const std::function<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes = "not a database"; },
      [](std::string& bytes) { bytes.clear(); },
      [](std::string& bytes) { bytes.resize(kPage + 100); },
      [](std::string& bytes) { bytes.replace(kPage, kPage, kPage, '\xff'); },
  };
  Store().SetInt("gold", 700);
  Store().Flush();

  int number = 0;
  for (const auto& damage : damages) {
    const std::string aside = "preferences.damaged-" + std::to_string(++number) + ".db";
    SCOPED_TRACE(aside);
    Restart();
    // The 900 is flushed but the last good copy still holds 700, which is how the check below
    // tells the copy from the damaged store.
    Store().SetInt("gold", 900);
    Store().Flush();
    Restart();
    std::string bytes = ReadFile(StoreFile()).value();
    damage(bytes);
    WriteFile(StoreFile(), bytes);

    EXPECT_EQ(Store().GetInt("gold"), 700);
    EXPECT_TRUE(TakeError(aside));
    // The damaged file is kept byte for byte, under a number of its own each time.
    EXPECT_EQ(ReadFile(ProfileFolder() / aside), bytes);

    Store().SetInt("recoveries", number);
    Store().Flush();
    Restart();
    EXPECT_EQ(Store().GetInt("recoveries"), number);
  }
}

TEST_F(PreferencesTest, WithNoGoodCopyTheGameStartsAfresh) {
  WriteFile(StoreFile(), "not a database");
  WriteFile(ProfileFolder() / "preferences.last-good.db", "nor is this");
  EXPECT_TRUE(Store().All().empty());
  EXPECT_TRUE(TakeError("no good copy"));
  Store().SetInt("gold", 1);
  EXPECT_TRUE(Store().Flush());
}

/// While it lives, no file of this process can be written to.
class FullDisk {
 public:
  // Ignoring the signal makes a write over the limit fail instead of ending the process. The hard
  // limit stays as it was, so the destructor may raise the soft one again.
  FullDisk() : handler_(signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    // The limit goes back before the handler, so no write can meet the zero limit with the signal
    // active.
    setrlimit(RLIMIT_FSIZE, &before_);
    signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit before_{};
};

TEST_F(PreferencesTest, AFullDiskIsLoggedOnceAndLosesNothingOnceThereIsRoom) {
  // First with no store on the disk yet, then with one.
  for (const int32_t gold : {100, 200}) {
    {
      const FullDisk full;
      Restart();
      // Nothing is stored in the first round, giving 0; the second finds the first round's 100.
      EXPECT_EQ(Store().GetInt("gold"), gold - 100);
      Store().SetInt("gold", gold);
      EXPECT_FALSE(Store().Flush());
      EXPECT_FALSE(Store().Flush());
      EXPECT_EQ(Store().GetInt("gold"), gold);
    }
    EXPECT_TRUE(TakeError("could not be saved"));
    // The same store flushes again without a new SetInt, so the value must have stayed pending
    // through both failures.
    EXPECT_TRUE(Store().Flush());
    Restart();
    EXPECT_EQ(Store().GetInt("gold"), gold);
  }
}

TEST_F(PreferencesTest, AReadOnlyProfileIsReadAndLeftAlone) {
  Store().SetInt("gold", 700);
  Store().Flush();
  Restart();
  fs::permissions(StoreFile(), fs::perms(0444));
  fs::permissions(ProfileFolder(), fs::perms(0555));
  // Permissions do not bind root.
  constexpr uid_t kNobody = 65534;
  const uid_t user = geteuid();
  if (user == 0 && seteuid(kNobody) != 0) GTEST_SKIP() << "cannot give up root";

  EXPECT_EQ(Store().GetInt("gold"), 700);
  Store().SetInt("gold", 800);
  EXPECT_FALSE(Store().Flush());
  // The new value still counts for this run although it cannot be saved.
  EXPECT_EQ(Store().GetInt("gold"), 800);
  EXPECT_TRUE(TakeError("cannot be written"));
  EXPECT_TRUE(TakeError("could not be saved"));

  // The folder can be made writable again by its owner, so the user is restored first.
  ASSERT_EQ(seteuid(user), 0);
  fs::permissions(ProfileFolder(), fs::perms::owner_all);
}

}  // namespace
}  // namespace platform
