#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/named_enum.h"
#include "engine/scene/singleton.h"

struct Bitmap;

namespace platform {

NAMED_ENUM(ShareResult, Unknown, Shared, NotShared);

/// A picture to share, and the words that go with it.
struct ShareContent {
  std::shared_ptr<const Bitmap> picture{};
  std::string fileName{};
  std::string subject{};
  std::string text{};
  /// The app to share with. Without one, the user chooses.
  std::string targetPackage{};
  std::string targetActivity{};
};

/// Hands a picture to another app. On the desktop the player confirms on a sheet, and the picture
/// and its words go to a numbered folder of the outbox.
class Share : public Singleton<Share> {
 public:
  static constexpr const char* kService = "share";

  /// Answers with the outcome and the app that was chosen.
  void Start(ShareContent content, Callback<ShareResult, const std::string&> onResult = {});
  std::filesystem::path Outbox() const;

  /// Shows what is about to be shared, and answers whether the player confirmed. The game gives it;
  /// without one the outcome is unknown.
  Callback<const ShareContent&, Callback<bool>> presenter;

 private:
  bool Deliver(const ShareContent& content) const;
};

}  // namespace platform
