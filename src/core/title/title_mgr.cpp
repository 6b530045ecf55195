/*
 * Runs the title scene as one routine, from analytics and user setup through loading, the player's
 * touch and the age check to the bakery scene. Each wait suspends the routine, so a later step
 * cannot start before the earlier one is done.
 */
#include "core/title/title_mgr.h"

#include "core/boot/boot_loader.h"
#include "core/player/user.h"
#include "core/popups/popup_mgr.h"
#include "core/save/save_loader.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "framework/core/build_setting.h"
#include "platform/device.h"
#include "platform/services/game_analytics.h"
#include "services/age_check/check_age.h"
#include "services/analytics/analytics.h"

namespace {

constexpr float kLoadingSec = 2;

/// True only the first time it is asked on this install.
bool TakeFirstOpen() {
  SaveLoader& save = SaveLoader::Instance();
  const bool firstOpen = save.GetBool(TitleMgr::FIRST_OPEN, true);
  // The flag is spent at once, so a player who leaves before touching is not counted as new at the
  // next start.
  if (firstOpen) save.SetBool(TitleMgr::FIRST_OPEN, false);
  return firstOpen;
}

void StartGameAnalytics() {
  using platform::GameAnalytics;
  const auto start = [] { GameAnalytics::Instance().Initialize(BuildSetting::VERSION()); };
  // Other platforms start analytics straight away; on iOS it waits for the answer to the tracking
  // request.
  if (platform::Device::Instance().kind != platform::DeviceKind::ios) return start();
  // The system itself enforces the answer, so any answer will do.
  GameAnalytics::Instance().RequestTrackingAuthorization(
      [start](platform::TrackingConsent) { start(); });
}

}  // namespace

void TitleMgr::Start() {
  checkAgeMgr->InitMgr();
  User::Instance().sceneType = SceneType::title;
  touchToStartObj->SetActive(false);
  StartRoutine(RunTitle());
}

Routine TitleMgr::RunTitle() {
  // Asked once and kept, since a second call would give false and the touch step below needs it
  // too.
  const bool firstOpen = TakeFirstOpen();
  if (firstOpen) SendTutorialFunnel(EFunnelAction::Open, "first_open");
  StartGameAnalytics();
  co_await NextFrame();
  User::Instance().InitUser();

  while (!Quillbark::Game::Loader::IsDone()) co_await NextFrame();
  // Touches are looked at only from here on, so none can start the game while the loader is still
  // at work.
  touchToStartObj->SetActive(true);
  while (!Input::Instance().CurrentTouch()) co_await NextFrame();
  touchToStartObj->SetActive(false);
  if (firstOpen) SendTutorialFunnel(EFunnelAction::Open, "Touchtostart");
  AnalyticsHelper::EventLog("touchToStart", {AnalyticsHelper::Retention()});

  const Answer<> ageChecked;
  checkAgeMgr->StartCheckAge(ageChecked.Receiver());
  // Holds the routine until the age check answers through the receiver; the bakery is not loaded
  // before that.
  co_await ageChecked;

  // The popup is what shows while the bakery is built, and it goes with this scene.
  PopupMgr::Instance()->OpenPopup(PopupType::loading, kLoadingSec, ResultCallback());
  Scenes::Load("Bakery");
}
