/*
 * Asks the presenter for the player's consent and, once given, writes the picture and its message
 * into a fresh outbox folder. Each outcome passes through one closure, which journals it and posts
 * the answer to the caller.
 */
#include "platform/services/share.h"

#include "engine/base/log.h"
#include "engine/graphics/bitmap.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/profile.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

fs::path UnusedFolderIn(const fs::path& parent) {
  std::error_code ignored;
  // With 0001 and 0002 present this gives 0003. It only picks the path.
  for (int number = 1;; ++number) {
    const fs::path folder = parent / fmt::format("{:04}", number);
    if (!fs::exists(folder, ignored)) return folder;
  }
}

}  // namespace

fs::path Share::Outbox() const { return Profile::Instance().Folder() / "outbox"; }

void Share::Start(ShareContent content, Callback<ShareResult, const std::string&> onResult) {
  const auto finish = [onResult, app = content.targetPackage](ShareResult result) {
    Journal::Instance().Record(kService, NameOf(result), {{"app", app}});
    Runtime::Current().Post(std::bind_front(onResult, result, app));
  };
  // `Deliver` dereferences the picture, so a missing one has to stop here.
  if (!presenter || !content.picture) return finish(ShareResult::Unknown);
  presenter(content, [this, content, finish](bool confirmed) {
    finish(confirmed && Deliver(content) ? ShareResult::Shared : ShareResult::NotShared);
  });
}

bool Share::Deliver(const ShareContent& content) const {
  const fs::path folder = UnusedFolderIn(Outbox());
  const std::string message = fmt::format("To: {}\nSubject: {}\n\n{}\n", content.targetPackage,
                                          content.subject, content.text);
  std::error_code error = TryWriteFile(folder / content.fileName, content.picture->EncodePng());
  // The message is written only after the picture succeeded, and a failure of either answers
  // NotShared.
  if (!error) error = TryWriteFile(folder / "message.txt", message);
  if (error) Log::Warning("Nothing was shared to {}: {}", folder.string(), error.message());
  return !error;
}

}  // namespace platform
