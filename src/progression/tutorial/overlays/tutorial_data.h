#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/graphics/sprite.h"
#include "progression/tutorial/overlays/highlight.h"

// What a step hands to its overlay. A `size` of zero means the target's own.

inline constexpr Color kTutorialDim{0, 0, 0, 0.8f};

/// The side whose character speaks.
enum class TutorialDialogueDirection { right, left };

/// One spoken line. Either character may be absent.
struct TutorialDialogueData {
  Sprite leftCharSprite{};
  Sprite rightCharSprite{};
  // Text keys.
  std::string name{};
  std::string text{};
  TutorialDialogueDirection direction = TutorialDialogueDirection::right;
};

using TutorialLines = std::vector<TutorialDialogueData>;

/// A cartoon's pages, in order.
struct TutorialCartoonData {
  std::vector<Sprite> sprites{};
};

/// A hole in the dimmed screen, over a control to tap.
struct TutorialTouchData {
  TutorialTarget targetTr{};
  Sprite maskSprite{};
  Vec2 size{0, 0};
  Color bgColor = kTutorialDim;
  float pixelPerUnit = 1;
};

/// A panel of the overlay's own, laid over the target.
struct TutorialTouchFreePanelData {
  Sprite panelBgSprite{};
  std::string infoTextKey{};
  TutorialTarget targetTr{};
  Color bgColor = kTutorialDim;
  float pixelPerUnit = 1;
};

/// Lines, and the hole over what they are about.
struct TutorialDialogueWithFocusData {
  TutorialLines tutorialDialogueDatas{};
  TutorialTarget targetRectTr{};
  Sprite maskSprite{};
  Vec2 size{0, 0};
};

/// Lines, and what the hand points at meanwhile.
struct TutorialDialogueWithPointerData {
  TutorialLines tutorialDialogueDatas{};
  TutorialTarget targetRectTr{};
};

/// Lines, and the hole to tap after them.
struct TutorialDialogueWithTouchData {
  TutorialLines tutorialDialogueDatas{};
  TutorialTarget targetTr{};
  Sprite maskSprite{};
  Vec2 size{0, 0};
  float pixelPerUnit = 1;
  Color bgColor = kTutorialDim;
  bool usePointer = false;
  /// What the highlighted control would have done.
  Action onClickedEvent{};
  bool displayTopDialogue = false;
};

/// The colour that covers the screen while touches are blocked.
struct BlockTouchData {
  Color bgColor{0.9f, 0.9f, 0.9f, 1};
};

/// The column and row of the piece to tap.
struct TouchMatchGameItemTutorialData {
  int x = 0;
  int y = 0;
};
