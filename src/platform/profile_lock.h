#pragma once

#include <filesystem>

namespace platform {

/// Keeps a second copy of the game off a profile. The system drops the lock with the process, so a
/// crash leaves nothing stale behind.
class ProfileLock {
 public:
  explicit ProfileLock(const std::filesystem::path& folder);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  /// False also on a file system without locks: the game should still run there.
  bool HeldByAnother() const { return heldByAnother_; }

 private:
  int descriptor_ = -1;
  bool heldByAnother_ = false;
};

}  // namespace platform
