/*
 * Runs the settings screen: a tap changes a saved mute flag or the language, and the panels are
 * then redrawn from the save store and the text loader. `SettingMgr` passes calls on to the
 * canvas, which shows, hides and updates the two panels. The language panel must be updated before
 * the main one, because it finds the current button whose name the main panel shows.
 */
#include "core/settings/setting_screen.h"

#include "core/save/save_loader.h"
#include "core/sound/sound_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

/// Turns a stored flag over and gives its new value.
bool Flip(const char* key) {
  // A flag that was never saved reads as false, so the first flip stores true, which mutes.
  SaveLoader& save = SaveLoader::Instance();
  const bool flipped = !save.GetBool(key);
  save.SetBool(key, flipped);
  return flipped;
}

void ShowSwitch(const char* muteKey, Node& on, Node& off) {
  const bool muted = SaveLoader::Instance().GetBool(muteKey);
  on.SetActive(!muted);
  off.SetActive(muted);
}

}  // namespace

void LanguageBtn::UpdateBtn(Language current) {
  const bool chosen = language == current;
  bgImg->SetSprite(chosen ? activeBtnSprite : inactiveBtnSprite);
  languageDisplayText->color = chosen ? activeColorText : inactiveColorText;
}

void LanguageBtn::OnClicked() {
  PlayClick();
  TextLoader& texts = TextLoader::Instance();
  if (texts.GetLanguage() != language) texts.SetLanguage(language);
  // Goes through the manager because the main panel names the language as well.
  SettingMgr::Instance()->UpdateMgr();
}

void LanguageMainPanel::InitPanel() {
  // Updating while still hidden sets `curLanguageBtn`, which the main panel needs when it first
  // opens.
  UpdatePanel();
  ActivePanel(false);
}

void LanguageMainPanel::OpenLanguage() {
  ActivePanel(true);
  UpdatePanel();
}

void LanguageMainPanel::UpdatePanel() {
  const Language curLanguage = TextLoader::Instance().GetLanguage();
  Log::Info("curLanguage : {}", curLanguage);
  for (LanguageBtn* button : languageBtns) {
    button->UpdateBtn(curLanguage);
    // With no match the former button stays. The main panel dereferences this pointer, so a
    // language that can be current needs a button in the list.
    if (button->language == curLanguage) curLanguageBtn = button;
  }
}

void LanguageMainPanel::OnClickedClose() {
  PlayClick();
  ActivePanel(false);
}

void SettingMainPanel::OpenSetting() {
  ActivePanel(true);
  UpdatePanel();
}

void SettingMainPanel::UpdatePanel() {
  ShowSwitch(SoundMgr::MUTE_EFFECT, *effectSoundOnObj, *effectSoundOffObj);
  ShowSwitch(SoundMgr::MUTE_BG, *bgmSoundOnObj, *bgmSoundOffObj);
  const LanguageMainPanel& languages = *SettingMgr::Instance()->settingCanvas->languageMainPanel;
  languageText->SetText(languages.curLanguageBtn->languageDisplayStr);
}

void SettingMainPanel::OnClickedEffectSound() {
  // The click comes second, so muting is silent and unmuting is heard.
  SoundMgr::Instance()->MuteEffect(Flip(SoundMgr::MUTE_EFFECT));
  PlayClick();
  UpdatePanel();
}

void SettingMainPanel::OnClickedBGMSound() {
  SoundMgr::Instance()->MuteBGM(Flip(SoundMgr::MUTE_BG));
  // The click is an effect, so the music switch does not silence it.
  PlayClick();
  UpdatePanel();
}

void SettingMainPanel::OnClickedLanguage() {
  // The main panel stays active underneath, so closing the list leads back to it.
  SettingMgr::Instance()->OpenLanguage();
  PlayClick();
}

void SettingMainPanel::OnClickedClose() {
  ActivePanel(false);
  PlayClick();
  SettingMgr::Instance()->settingCanvas->CloseCanvas();
}

void SettingCanvas::InitCanvas() {
  languageMainPanel->InitPanel();
  settingMainPanel->InitPanel();
  ActiveCanvas(false);
}

void SettingCanvas::OpenSetting() {
  ActiveCanvas(true);
  settingMainPanel->OpenSetting();
  languageMainPanel->ActivePanel(false);
}

void SettingCanvas::CloseCanvas() {
  ActiveCanvas(false);
  languageMainPanel->ActivePanel(false);
}

void SettingCanvas::UpdateCanvas() {
  languageMainPanel->UpdatePanel();
  settingMainPanel->UpdatePanel();
}

void SettingOpenBtn::Start() {
  // The manager is looked up at the tap, so it need not exist yet when this button starts.
  GetNode().GetOrAdd<Button>().OnTap([] { SettingMgr::Instance()->OpenSetting(); });
}
