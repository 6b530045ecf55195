/*
 * Builds the settings screen in code and fills in the pointers that its components work through.
 * `BuildSettings` makes the manager and the canvas, then hangs the two panels in the canvas; each
 * panel builder returns its component so that the canvas can be linked to it. Taps are bound to
 * the components' methods as the widgets are made. The main HUD must already exist, because the
 * button that opens the screen is added to it last.
 */
#include "core/settings/setting_view.h"

#include "core/hud/game_screen_view.h"
#include "core/hud/hud_layout.h"
#include "core/hud/main_ui.h"
#include "core/settings/setting_screen.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

// The buttons are added in this order. A language left out here gets no button, and so cannot
// become `curLanguageBtn`.
constexpr std::pair<Language, const char*> kLanguages[] = {
    {Language::english, "English"},
    {Language::korean, "한국어"},
    {Language::japanese, "日本語"},
    {Language::chinese_simplified, "简体中文"},
    {Language::chinese_traditional, "繁體中文"},
    {Language::vietnamese, "Tiếng Việt"},
    {Language::thai, "ไทย"},
};

const Spot kRowIcon = At(Anchor::left, {28, 0}, {96, 96});
const Spot kRowButton = At(Anchor::right, {-24, 0}, {290, 108});

Node& BuildRow(Node& body, std::string name, std::string titleKey) {
  Node& row = Inset(body, std::move(name), Size(kDialogWidth, 150));
  // The title's insets leave room for the icon on the left (28 + 96 = 124, within 146) and the
  // button on the right (24 + 290 = 314, within 330).
  Caption(row, "Title", Fill({146, 12, 330, 12}), std::move(titleKey), Left(kBody));
  return row;
}

/// One of the two looks of a switch.
Node& BuildLook(Node& row, bool on, Sprite icon, const Action& toggle) {
  // Both looks use the same spots in the row, and `ShowSwitch` later leaves just one of them
  // active.
  Node& look = Box(row, on ? "On" : "Off");
  Picture(look, "Icon", kRowIcon, std::move(icon));
  TextButton(look, "SwitchBtn", kRowButton, on ? Tone::green : Tone::grey,
             on ? "word_on" : "word_off")
      .button.OnTap(toggle);
  return look;
}

SettingMainPanel& BuildMainPanel(Node& canvas) {
  auto& panel = Box(canvas, "SettingMainPanel").Add<SettingMainPanel>();
  const Frame frame = Dialog(panel.GetNode(), "word_setting");
  frame.ClosedBy(panel, &SettingMainPanel::OnClickedClose);

  Node& effects = BuildRow(frame.body, "Effects", "word_effect_sound");
  // One action serves both looks, since the handler flips the stored flag whichever look was
  // tapped. It holds the panel by reference, so the panel must live as long as the buttons.
  const Action toggleEffects = [&panel] { panel.OnClickedEffectSound(); };
  panel.effectSoundOnObj = &BuildLook(effects, true, "icons/sound_on", toggleEffects);
  panel.effectSoundOffObj = &BuildLook(effects, false, "icons/sound_off", toggleEffects);

  Node& music = BuildRow(frame.body, "Music", "word_music");
  const Action toggleMusic = [&panel] { panel.OnClickedBGMSound(); };
  panel.bgmSoundOnObj = &BuildLook(music, true, "icons/music_on", toggleMusic);
  panel.bgmSoundOffObj = &BuildLook(music, false, "icons/music_off", toggleMusic);

  Node& language = BuildRow(frame.body, "Language", "word_language");
  Picture(language, "Icon", kRowIcon, "icons/language");
  // The button gets no text here; `UpdatePanel` writes the current language's name into this
  // label.
  panel.languageText = &TextButton(language, "LanguageBtn", kRowButton, Tone::cream)
                            .Calls(panel, &SettingMainPanel::OnClickedLanguage)
                            .label;
  return panel;
}

LanguageMainPanel& BuildLanguagePanel(Node& canvas) {
  auto& panel = Box(canvas, "LanguageMainPanel").Add<LanguageMainPanel>();
  const Frame frame = Dialog(panel.GetNode(), "word_language", 640);
  frame.ClosedBy(panel, &LanguageMainPanel::OnClickedClose);

  for (const auto& [language, ownName] : kLanguages) {
    const Btn look = TextButton(frame.body, NameOf(language), Size(600, 110), Tone::cream);
    auto& button = look.node.Add<LanguageBtn>();
    // The name is set as plain text, not given as a text key like the captions, so it stays the
    // same in every language.
    look.Calls(button, &LanguageBtn::OnClicked).label.SetText(ownName);
    button.language = language;
    button.languageDisplayStr = ownName;
    button.bgImg = &look.face;
    button.languageDisplayText = &look.label;
    // Both looks are handed over here, and `UpdateBtn` picks between them.
    button.activeBtnSprite = Face(Tone::yellow);
    button.inactiveBtnSprite = Face(Tone::cream);
    button.activeColorText = kInk;
    button.inactiveColorText = kFadedInk;
    panel.languageBtns.push_back(&button);
  }
  return panel;
}

}  // namespace

void BuildSettings(Node& scene) {
  auto& mgr = scene.AddChild("SettingMgr").Add<SettingMgr>();
  auto& canvas = BuildGameScreen<SettingCanvas>(scene, "SettingCanvas", Layer::screen);
  // `SettingMgr::Start` goes through this pointer to both panels, so all three links must be set
  // before it runs.
  mgr.settingCanvas = &canvas;
  canvas.settingMainPanel = &BuildMainPanel(canvas.GetNode());
  canvas.languageMainPanel = &BuildLanguagePanel(canvas.GetNode());

  // The button belongs to the HUD because the settings canvas is hidden until it is opened.
  Node& mainHud = MainUIMgr::Instance()->mainUICanvas->GetNode();
  IconTile(mainHud, "SettingBtn", hud::kSettings, "icons/settings").node.Add<SettingOpenBtn>();
}
