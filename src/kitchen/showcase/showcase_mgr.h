#pragma once

#include <array>
#include <vector>

#include "engine/scene/scene_singleton.h"
#include "world/areas/area.h"
#include "world/areas/area_canvas.h"

class Animator;
class MatchGameOpenBtn;
class ScrollView;
class ShowcaseMainPanel;

/// The figure that strolls to and fro under the shelves while the showcase is shown.
class ShowcaseExpertPanel : public Component {
 public:
  void StartSwitch(AreaType area);

  /// The ends of its line, as local positions.
  std::array<Vec2, 2> moveRange{};
  Animator* anim = nullptr;

 private:
  Routine Stroll();
};

/// What stands in the showcase's room.
class ShowcaseWorldCanvas : public AreaWorldCanvas {
 public:
  void UpdateCanvas() override;
  void StartSwitch(AreaType area) override;

  ShowcaseMainPanel* showcaseMainPanel = nullptr;
  ShowcaseExpertPanel* showcaseExpertPanel = nullptr;
  ScrollView* scrollView = nullptr;
};

/// The showcase's own controls: the puzzles, the recipe book and the way back.
class ShowcaseCanvas : public UnlockButtonCanvas {
 public:
  void InitCanvas() override;

  std::vector<MatchGameOpenBtn*> matchGameOpenBtns;
};

/// The manager of the area where the bread recipes stand on their shelves.
class BakeryShowcaseMgr : public SceneSingleton<BakeryShowcaseMgr, AreaSubMgr> {
 public:
  void UpdateMgr() override;
  void StartSwitch(AreaType area) override;
  void FinishSwitch(AreaType area) override;

  ShowcaseWorldCanvas* showcaseWorldCanvas = nullptr;
  ShowcaseCanvas* showcaseCanvas = nullptr;
};
