#pragma once

#include "ui_kit/spot.h"

/// Where each control of the HUD lies. They belong to many features and canvases, so this is the
/// one place that keeps them from covering each other.
namespace hud {

inline constexpr Vec2 kTile{148, 156};
inline constexpr Vec2 kSmallTile{116, 122};
/// For what has a count or a time under its icon. Wide enough for the word "free" in every
/// language.
inline constexpr Vec2 kStatusTile{128, 136};

// The first row is the currency bar.
inline const kit::Spot kFollowCounter = kit::At(Anchor::topLeft, {44, -36}, {270, 72});
inline const kit::Spot kGoldCounter = kit::At(Anchor::topLeft, {364, -36}, {290, 72});
inline const kit::Spot kCrystalCounter = kit::At(Anchor::topLeft, {704, -36}, {244, 72});
inline const kit::Spot kSettings = kit::At(Anchor::topRight, {-16, -24}, {100, 104});

// The second row.
inline const kit::Spot kMainQuest = kit::At(Anchor::topLeft, {20, -136}, {660, 104});
inline const kit::Spot kAdTicket = kit::At(Anchor::topRight, {-148, -134}, kSmallTile);
inline const kit::Spot kQuests = kit::At(Anchor::topRight, {-16, -134}, kSmallTile);

// Columns for buttons that come and go. On a tall screen the bakery fills the width, and these lie
// on its side walls. Down the right wall, from the roof to the chairs, stands nothing, so the
// boosters go there; the seasonal offers, one or two, go on the left.
inline const kit::Spot kBoosterColumn = kit::At(Anchor::topRight, {-8, -276}, {kStatusTile.x, 600});
inline const kit::Spot kOfferColumn = kit::At(Anchor::topLeft, {8, -262}, {kStatusTile.x, 600});
/// Passing news between them: a rude customer's arrival, an expert's skill.
inline constexpr float kNewsWidth = 780;
inline const kit::Spot kNewsColumn = kit::At(Anchor::top, {0, -262}, {kNewsWidth, 600});

// The bottom row.
inline const kit::Spot kShop = kit::At(Anchor::bottomLeft, {20, 36}, kTile);
/// Furniture in the bakery and the garden; the inventory in the showcase.
inline const kit::Spot kManagement = kit::At(Anchor::bottomLeft, {184, 36}, kTile);
/// The invite bar; in the showcase, the puzzle buttons.
inline const kit::Spot kInvite = kit::At(Anchor::bottom, {0, 36}, {384, 164});
inline const kit::Spot kBook = kit::At(Anchor::bottomRight, {-184, 36}, kTile);
inline const kit::Spot kStaff = kit::At(Anchor::bottomRight, {-20, 36}, kTile);

// Above it. The garden lies to the left of the bakery and the showcase to the right, so each way
// back takes the opposite spot.
inline const kit::Spot kGoLeft = kit::At(Anchor::bottomLeft, {20, 212}, kTile);
inline const kit::Spot kGoRight = kit::At(Anchor::bottomRight, {-20, 212}, kTile);
inline const kit::Spot kAdInvite = kit::At(Anchor::bottom, {0, 210}, {330, 96});

inline const kit::Spot kDeveloper = kit::At(Anchor::topRight, {-304, -140}, {96, 100});

// The puzzle hides all of the above.
inline const kit::Spot kPuzzleLeave = kit::At(Anchor::topLeft, {24, -36}, kTile);
inline const kit::Spot kPuzzleInventory = kit::At(Anchor::topRight, {-24, -36}, kTile);

}  // namespace hud
