/*
 * Builds the full-screen card with its poster, slogan, close button and a foot that holds two
 * alternatives, the countdown and the done button. PresentHouseAd places it under the persistent
 * root, so a change of scene does not remove it, and hands it the callback.
 */
#include "services/ads/house_ad.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

HouseAd& BuildHouseAd(Node& parent) {
  Node& canvas = Overlay(parent, "HouseAd", Layer::system);
  auto& ad = canvas.Add<HouseAd>();
  Backdrop(canvas, kPeach);
  Rays(canvas, "Rays", On(Anchor::center, {0, 110}, {1700, 1700}));
  PopIn(Picture(canvas, "Poster", On(Anchor::center, {0, 130}, {880, 880}), "story/house_ad")
            .GetNode());
  Caption(canvas, "Slogan", On(Anchor::center, {0, -390}, {940, 130}), "house_ad_slogan", kHeading);
  Caption(Pill(canvas, "Tag", At(Anchor::topLeft, {36, -48}, {240, 72})), "Text", Fill({20, 4}),
          "word_ad", kSmall);
  // Works from the start and shares its handler with the done button. The time left, not the
  // button, decides the answer.
  PictureButton(canvas, "CloseBtn", At(Anchor::topRight, {-32, -32}, {104, 104}), "ui/close")
      .OnTap([&ad] { ad.OnClickedClose(); });

  Node& foot = Box(canvas, "Foot", On(Anchor::center, {0, -570}, {900, 170}));
  // HouseAd shows one of this box and the done button at a time, so both can use the same foot.
  ad.countingObj = &Box(foot, "Counting");
  const Bar bar = ProgressBar(*ad.countingObj, "Countdown", At(Anchor::top, {0, -10}, {620, 64}));
  ad.progress = &bar.fill;
  ad.secondsText = &Text(bar.node, "Seconds", Square(96), kTitle);
  Caption(*ad.countingObj, "Hint", Dock(Edge::bottom, 84), "house_ad_wait", kNote);

  ad.watchedObj = &TextButton(foot, "DoneBtn", Size(560, 140), Tone::green, "house_ad_done")
                       .Calls(ad, &HouseAd::OnClickedClose)
                       .node;
  Pulse(*ad.watchedObj, 0.04f);
  return ad;
}

}  // namespace

void PresentHouseAd(Callback<bool> onClosed) {
  // The callback is set once the card is built, before a tap can reach it.
  Instantiate(BuildHouseAd, Scenes::PersistentRoot()).onClosed = std::move(onClosed);
}
