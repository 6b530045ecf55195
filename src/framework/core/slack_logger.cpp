#include "framework/core/slack_logger.h"

#include "engine/base/strings.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/screen.h"
#include "framework/core/app.h"
#include "framework/core/build_setting.h"
#include "platform/profile.h"
#include "platform/services/http.h"

namespace Quillbark::Core {
namespace {

using platform::Http;
using platform::HttpResponse;
using platform::Profile;

constexpr const char* kScreenShotFile = "screen_shot.png";
constexpr float kUploadDelaySec = 2;

bool IsEnabled() {
  return !BuildSetting::SLACK().empty() && !BuildSetting::SLACK_HOST().empty() &&
         !BuildSetting::SLACK_TOKEN().empty();
}

Json Attachment(const char* color, const std::string& title, const std::string& text) {
  return Json::Object{{"color", color}, {"title", title}, {"text", text}};
}

std::string IconEmoji() { return fmt::format(":{}:", BuildSetting::CODE()); }

void PostReport(const std::string& text, const std::string& attachments,
                Callback<HttpResponse> onDone) {
  Http::Instance().PostForm(BuildSetting::SLACK_HOST() + "/api/chat.postMessage",
                            {{"token", BuildSetting::SLACK_TOKEN()},
                             {"channel", BuildSetting::SLACK()},
                             {"text", text},
                             {"attachments", attachments},
                             {"icon_emoji", IconEmoji()},
                             {"username", BuildSetting::PRODUCT_NAME()}},
                            std::move(onDone));
}

void PostScreenShot(const std::string& thread, const std::string& png) {
  Http::Instance().PostForm(BuildSetting::SLACK_HOST() + "/api/files.upload",
                            {{"token", BuildSetting::SLACK_TOKEN()},
                             {"thread_ts", thread},
                             {"channels", BuildSetting::SLACK()},
                             {"icon_emoji", IconEmoji()},
                             {"username", BuildSetting::PRODUCT_NAME()},
                             {"file", png, "screenshot.png", "image/png"}},
                            nullptr);
}

/// The id of the posted message; nothing when the service did not take it.
std::optional<std::string> ReadThread(const HttpResponse& response) {
  // A service may quote the request back.
  const std::string text = ReplaceAll(response.text, BuildSetting::SLACK_TOKEN(), "<token>");
  Log::Info("{}", text.empty() ? "ERROR" : text);
  const auto json = response.Succeeded() ? Json::Parse(response.text) : std::nullopt;
  const std::string* thread = json ? (*json)["ts"].AsString() : nullptr;
  return thread ? std::optional(*thread) : std::nullopt;
}

}  // namespace

void SlackLogger::SetupAdditionalData(const std::string& inTitle, const std::string& inContents) {
  additionalDataList.push_back(Attachment("5040ff", inTitle, inContents));
}

void SlackLogger::SendToRemote(const std::string& inCondition, const std::string& inStackTrace) {
  if (!IsEnabled() || !reportHashValue.insert(std::hash<std::string>()(inStackTrace)).second)
    return;
  App::Coroutine(UploadScreenShot(inCondition, inStackTrace));
}

std::string SlackLogger::Attachments(const std::string& condition,
                                     const std::string& stackTrace) const {
  Json::Array attachments{Attachment("ff5040", "Exception type", condition),
                          Attachment("50ff40", "Callstack", stackTrace)};
  attachments.insert(attachments.end(), additionalDataList.begin(), additionalDataList.end());
  return Json(attachments).Dump();
}

Routine SlackLogger::UploadScreenShot(std::string inCondition, std::string inStackTrace) {
  const Answer<HttpResponse> posted;
  PostReport(fmt::format("Exception Occured : {} v{} {}", os, BuildSetting::VERSION(),
                         BuildSetting::PRODUCT_NAME()),
             Attachments(inCondition, inStackTrace), posted.Receiver());
  co_await posted.AsWait();
  const std::optional<std::string> thread = ReadThread(posted.Result());
  if (!thread) co_return;

  co_await EndOfFrame();
  const Bitmap screen = Screen::ReadPixels();
  co_await EndOfFrame();
  if (!screen.SavePng(Profile::Instance().Folder() / kScreenShotFile)) co_return;
  co_await Seconds(kUploadDelaySec);
  if (const auto png = Profile::Instance().Read(kScreenShotFile)) PostScreenShot(*thread, *png);
}

}  // namespace Quillbark::Core
