#pragma once

#include <cstddef>
#include <set>
#include <string>

#include "engine/base/json.h"
#include "engine/scene/routine.h"

namespace Quillbark::Core {

/// Posts a developer build's errors to the team's channel, each with a screenshot in its thread.
/// It does nothing unless the build settings give a host, a channel and a token.
class SlackLogger {
 public:
  /// Adds a field to every report.
  void SetupAdditionalData(const std::string& inTitle, const std::string& inContents);
  /// Reports each stack once in a run, whether or not the report gets through.
  void SendToRemote(const std::string& inCondition, const std::string& inStackTrace);

 private:
  Routine UploadScreenShot(std::string inCondition, std::string inStackTrace);
  std::string Attachments(const std::string& condition, const std::string& stackTrace) const;

  std::set<std::size_t> reportHashValue;
  Json::Array additionalDataList;
  std::string os = "aos";
};

}  // namespace Quillbark::Core
