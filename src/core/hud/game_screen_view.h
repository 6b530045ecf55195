#pragma once

#include <string>

#include "core/hud/main_ui.h"
#include "ui_kit/kit.h"

/// A screen that covers the game: an overlay of its own with the screen's behaviour, marked
/// `GamePopUp` so that money is picked up without effects while it shows.
template <class Screen>
Screen& BuildGameScreen(Node& scene, std::string name, kit::Layer layer) {
  Node& node = kit::Overlay(scene, std::move(name), layer);
  node.Add<GamePopUp>();
  return node.Add<Screen>();
}
