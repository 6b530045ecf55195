/*
 * Takes an exclusive flock on the folder itself and keeps the descriptor open, since closing it
 * gives up the lock.
 */
#include "platform/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

ProfileLock::ProfileLock(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) return;
  // LOCK_NB makes a taken lock fail at once instead of waiting.
  heldByAnother_ = flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

ProfileLock::~ProfileLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace platform
