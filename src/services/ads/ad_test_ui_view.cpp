/*
 * Builds the ad test panel in code: a dialog with two rows of ad buttons, a scrolling log and a
 * button that clears it. The buttons are wired to the handlers of the AdTestUI component on the
 * overlay, which also gets the label that it logs to.
 */
#include "services/ads/ad_test_ui.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace Quillbark::Ads {
namespace {

// It is for developers, so its words are not translated.
void BuildAdTestUI(Node& parent) {
  auto& panel = Overlay(parent, "AdTestUI", Layer::loading).Add<AdTestUI>();
  const Frame frame = Dialog(panel.GetNode()).ClosedBy(panel, &AdTestUI::OnClose);
  frame.title.SetText("Ad test");

  // Takes the handler as a member function pointer, so one helper serves all the buttons.
  const auto addButton = [&](Node& row, const char* name, const char* text, auto operation) {
    TextButton(row, name, kButtonSize, Tone::blue).Calls(panel, operation).label.SetText(text);
  };
  Node& banners = ButtonRow(frame.body);
  addButton(banners, "ShowBannerBtn", "Show banner", &AdTestUI::OnShowBanner);
  addButton(banners, "HideBannerBtn", "Hide banner", &AdTestUI::OnHideBanner);
  Node& ads = ButtonRow(frame.body);
  addButton(ads, "InterstitialBtn", "Interstitial", &AdTestUI::OnShowInterstitial);
  addButton(ads, "RewardedBtn", "Rewarded", &AdTestUI::OnShowRewardVideo);

  Node& log = Inset(frame.body, "Log", Size(kDialogWidth, 440));
  panel.logText = &Paragraph(ScrollList(log, "Lines", Fill(16)).content, "Text", kDialogWidth - 48,
                             Left(kSmall));
  addButton(frame.body, "ClearBtn", "Clear log", &AdTestUI::OnClearLog);
}

}  // namespace

// With an instance alive this does nothing, so the log of an open panel is kept.
void AdTestUI::Create() {
  if (!Instance()) Instantiate(BuildAdTestUI, Scenes::PersistentRoot());
}

}  // namespace Quillbark::Ads
