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

struct TutorialCartoonData {
  std::vector<Sprite> sprites{};
};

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

struct TutorialDialogueWithFocusData {
  TutorialLines tutorialDialogueDatas{};
  TutorialTarget targetRectTr{};
  Sprite maskSprite{};
  Vec2 size{0, 0};
};

struct TutorialDialogueWithPointerData {
  TutorialLines tutorialDialogueDatas{};
  TutorialTarget targetRectTr{};
};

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

struct BlockTouchData {
  Color bgColor{0.9f, 0.9f, 0.9f, 1};
};

/// The column and row of the piece to tap.
struct TouchMatchGameItemTutorialData {
  int x = 0;
  int y = 0;
};
