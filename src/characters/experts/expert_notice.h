#pragma once

#include <vector>

#include "engine/scene/component.h"

class EffectDetailPanel;
class Image;
class Label;
struct ExpertInfo;

/// The banner that says whose skill has just fired, and what it does.
class ExpertEffectExecuteNoticeCanvas : public Component {
 public:
  void ShowEffectNotice(ExpertInfo& info);
  void ActiveCanvas(bool active) { SetActive(active); }
  void OnClickedClose();

  Image* img = nullptr;
  Label* nameText = nullptr;
  Label* infoText = nullptr;
  std::vector<EffectDetailPanel*> expertDetailInfoPanels;
};

/// For builders: the banner, in the HUD's column for news.
ExpertEffectExecuteNoticeCanvas& BuildExpertNotice();
