/*
 * Starts the game's services in a fixed order and then serves the whole run from one object. Awake
 * settles which App stays and connects the log, and Start moves it out of the scene and begins the
 * service routine. The initialized flag, set near the end of that routine, is what the boot screen
 * waits for and what lets a return from the background count. Static helpers reach the same
 * object, and fail softly when there is none.
 */
#include "framework/core/app.h"

#include "engine/base/clocks.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "framework/ads/ad_manager.h"
#include "framework/analytics/analytics_sender.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/build_setting.h"
#include "framework/core/slack_logger.h"
#include "framework/core/user.h"
#include "framework/statics/remote_config.h"
#include "platform/device.h"
#include "platform/services/attribution.h"
#include "platform/services/crash_log.h"
#include "platform/services/social.h"

namespace Quillbark::Core {
namespace {

using Ads::AdManager;
using AnalyticsV2::AnalyticsSender;
using platform::Attribution;
using platform::Social;

constexpr int kFrameRate = 60;
constexpr float kDependencyCheckSec = 15;
/// A shorter absence is not a return.
constexpr double kReturnSec = 5;
constexpr double kPauseAdSec = 90;
constexpr const char* kPauseAdPlacement = "paused";

/// From five whole numbers, written as "(1, 2, 3, 4, 5)".
std::optional<std::array<int64_t, 5>> ParseAppSecret(std::string text) {
  // Brackets and spaces go first, so "(1, 2, 3)" becomes three parts and is refused for its count;
  // one part that is no number refuses the whole secret.
  std::erase_if(text, [](char c) { return c == ' ' || c == '(' || c == ')'; });
  const std::vector<std::string> parts = Split(text, ',');
  std::array<int64_t, 5> secret{};
  if (parts.size() != secret.size()) return std::nullopt;
  for (size_t i = 0; i < secret.size(); ++i) {
    const auto number = ParseInt64(parts[i]);
    if (!number) return std::nullopt;
    secret[i] = *number;
  }
  return secret;
}

void StartAttribution() {
  // A key of one character counts as unset, like an empty one.
  if (BuildSetting::ADJUST_KEY().size() <= 1) return;
  Attribution::Config config;
  config.appToken = BuildSetting::ADJUST_KEY();
  // A malformed secret does not stop the start; the config just goes without one.
  config.appSecret = ParseAppSecret(BuildSetting::ADJUST_SECRET());
  if (BuildSetting::IS_DEV()) {
    config.environment = Attribution::Environment::sandbox;
    config.logLevel = Attribution::LogLevel::info;
  }
  Attribution::Instance().Start(config);
}

// Activation has to follow initialization, so it is either done at once or left to Init's
// callback.
void StartSocial() {
  const auto activate = [] { Social::Instance().ActivateApp(); };
  if (Social::Instance().isInitialized) return activate();
  Social::Instance().Init(activate);
}

void LoadStaticData() {
  Statics::Helper::Init(std::make_unique<Statics::Parser>());
  // The App does not wait for this answer, so its being initialized does not mean that the data is
  // loaded.
  Statics::Helper::Load([](bool loaded) {
    if (loaded) Statics::DataBase::SetInitialized();
  });
}

}  // namespace

// Defined here, where SlackLogger is a complete type, as the unique_ptr to it needs for its
// deletion.
App::App() = default;
App::~App() = default;

bool App::IsInitialized() { return Instance() && Instance()->_isInitialized; }

RoutineHandle App::Coroutine(Routine routine) {
  if (App* app = Instance()) return app->StartRoutine(std::move(routine));
  Log::Error("There is no App to run a routine");
  return {};
}

RoutineHandle App::Delay(float seconds, Action action) {
  if (App* app = Instance()) return app->After(seconds, std::move(action));
  Log::Error("There is no App to run a delayed call");
  return {};
}

void App::Awake() {
  // A second App, as from a scene loaded again, removes itself before it touches any shared state.
  if (Instance() != this) return GetNode().Destroy();
  User::Init();
  Runtime::Current().logErrorsOnly = !BuildSetting::IS_DEV();
  Runtime::Current().targetFrameRate = kFrameRate;
  SetUpErrorSender();
}

void App::SetUpErrorSender() {
  // Outside development `_slack` stays null, and OnLogged then writes to the crash log alone.
  if (BuildSetting::IS_DEV()) {
    const platform::Device& device = platform::Device::Instance();
    _slack = std::make_unique<SlackLogger>();
    _slack->SetupAdditionalData("Device Name", device.name);
    _slack->SetupAdditionalData("Device Model", device.model);
    _slack->SetupAdditionalData("Operating System", device.operatingSystem);
  }
  Runtime::Current().logged.Connect(*this,
                                    [this](const LogMessage& message) { OnLogged(message); });
}

void App::OnLogged(const LogMessage& message) {
  if (message.type != LogType::Error && message.type != LogType::Exception) return;
  platform::CrashLog::Instance().Log(message.text + message.stack);
  if (_slack) _slack->SendToRemote(message.text, message.stack);
}

void App::Start() {
  // Keeps a second App from starting the services again, should Start still reach it after Awake.
  if (Instance() != this) return;
  GetNode().SetParent(Scenes::PersistentRoot());
  StartRoutine(StartServices());
}

// One step a frame, so that the logos never stutter. An idle frame lets a service settle.
Routine App::StartServices() {
  StartAttribution();
  co_await NextFrame();
  StartSocial();
  co_await NextFrame();
  LoadStaticData();
  Audio::AudioManager::Init();
  co_await NextFrame();
  AdManager::Init();
  co_await NextFrame();
  Social::Instance().SetAdvertiserTrackingEnabled(true);
  co_await NextFrame();
  co_await NextFrame();
  AnalyticsSender::Init();
  co_await NextFrame();
  co_await NextFrame();
  // Eight frames in, about 0.13 s at 60 a second. It comes before the dependency check, which may
  // take 15 seconds and would otherwise hold up the boot.
  _isInitialized = true;
  co_await NextFrame();
  co_await NextFrame();
  co_await CheckCrashLogDependencies();
}

// Turns a callback into a wait: the loop looks once a frame for the answer and gives up after 15
// seconds of game time. A bad status is logged but ends the wait just the same.
Routine App::CheckCrashLogDependencies() {
  const Answer<> checked;
  // The callback owns its receiver instead of referring to `checked`, since it may come after the
  // routine has given up and its locals are gone.
  platform::CrashLog::Instance().CheckAndFixDependencies(
      [done = checked.Receiver()](platform::DependencyStatus status) {
        if (status != platform::DependencyStatus::available) {
          Log::Error("The crash log's dependencies are {}", status);
        }
        done();
      });
  for (float left = kDependencyCheckSec; !checked.HasArrived(); left -= GameTime::Delta()) {
    if (left < 0) co_return;
    co_await NextFrame();
  }
  co_await NextFrame();
}

void App::OnApplicationPause(bool paused) {
  if (paused) {
    _pausedTime = DeviceClock::Now();
    return;
  }
  const double awaySec = DeviceClock::Now().SecondsSince(_pausedTime);
  // After 3 seconds away nothing happens, after 60 the social service is activated, and after 120
  // an ad is asked for too, if pause ads are enabled. A return during the start is ignored, as the
  // services may not be up.
  if (awaySec <= kReturnSec || !_isInitialized) return;
  if (Social::Instance().isInitialized) Social::Instance().ActivateApp();
  if (AdManager::EnablePauseAd() && awaySec > kPauseAdSec) {
    // Sent before the ad is asked for, so it does not tell whether one was shown.
    AnalyticsSender::AdsInterstitialEvent().Prompt(kPauseAdPlacement);
    AdManager::ShowInterstitialByCondition(nullptr, kPauseAdPlacement);
  }
}

void DontDestory::Awake() { GetNode().SetParent(Scenes::PersistentRoot()); }

}  // namespace Quillbark::Core
