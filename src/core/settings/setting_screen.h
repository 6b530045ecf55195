#pragma once

#include <string>
#include <vector>

#include "core/text/text_loader.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_singleton.h"

class Image;
class Label;

/// One language in the list, named in that language.
class LanguageBtn : public Component {
 public:
  void UpdateBtn(Language current);
  void OnClicked();

  Language language = Language::english;
  std::string languageDisplayStr;
  Image* bgImg = nullptr;
  Label* languageDisplayText = nullptr;
  Sprite activeBtnSprite;
  Sprite inactiveBtnSprite;
  Color activeColorText;
  Color inactiveColorText;
};

/// The list of languages.
class LanguageMainPanel : public Component {
 public:
  void InitPanel();
  void OpenLanguage();
  void UpdatePanel();
  void ActivePanel(bool active) { SetActive(active); }
  void OnClickedClose();

  std::vector<LanguageBtn*> languageBtns;
  LanguageBtn* curLanguageBtn = nullptr;
};

/// The two mute switches and the current language.
class SettingMainPanel : public Component {
 public:
  void InitPanel() { ActivePanel(false); }
  void OpenSetting();
  void UpdatePanel();
  void ActivePanel(bool active) { SetActive(active); }

  void OnClickedEffectSound();
  void OnClickedBGMSound();
  void OnClickedLanguage();
  void OnClickedClose();

  Label* languageText = nullptr;
  Node* effectSoundOnObj = nullptr;
  Node* effectSoundOffObj = nullptr;
  Node* bgmSoundOnObj = nullptr;
  Node* bgmSoundOffObj = nullptr;
};

/// The settings screen: the main panel, and the language list over it.
class SettingCanvas : public Component {
 public:
  void InitCanvas();
  void OpenSetting();
  void OpenLanguage() { languageMainPanel->OpenLanguage(); }
  void CloseCanvas();
  void UpdateCanvas();
  void ActiveCanvas(bool active) { SetActive(active); }

  LanguageMainPanel* languageMainPanel = nullptr;
  SettingMainPanel* settingMainPanel = nullptr;
};

/// The way into the settings screen.
class SettingMgr : public SceneSingleton<SettingMgr> {
 public:
  void InitMgr() { settingCanvas->InitCanvas(); }
  void OpenSetting() { settingCanvas->OpenSetting(); }
  void OpenLanguage() { settingCanvas->OpenLanguage(); }
  void UpdateMgr() { settingCanvas->UpdateCanvas(); }

  SettingCanvas* settingCanvas = nullptr;

 private:
  void Start() override { InitMgr(); }
};

/// Makes the button on its node open the settings.
class SettingOpenBtn : public Component {
 private:
  void Start() override;
};
