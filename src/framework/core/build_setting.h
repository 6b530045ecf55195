#pragma once

#include <string>

#include "engine/graphics/sprite.h"

namespace Quillbark::BuildTools {

/// What differs from one build to another, from "Quillbark/BuildSetting". The keys, secret and
/// token must never reach a log or the journal.
class BuildSetting {
 public:
  /// Set in the file, or by how the game was built or launched.
  static bool IS_DEV();
  static const std::string& CODE();
  static const std::string& PRODUCT_NAME();
  static const std::string& VERSION();

  // The attribution service's app token and secret.
  static const std::string& ADJUST_KEY();
  static const std::string& ADJUST_SECRET();

  // Where the error reporter posts: channel, bot token, and the address before "/api/".
  static const std::string& SLACK();
  static const std::string& SLACK_TOKEN();
  static const std::string& SLACK_HOST();

  // An empty ad unit id switches that kind of ad off.
  static const std::string& AD_SDK_KEY();
  static const std::string& INTERSTITIAL_AD_ID();
  static const std::string& BANNER_AD_ID();
  static const std::string& REWARDED_AD_ID();

  static const Sprite& PartnerLogo();
};

}  // namespace Quillbark::BuildTools

using Quillbark::BuildTools::BuildSetting;
