#pragma once

#include <vector>

#include "engine/scene/component.h"

class Image;
class Label;
enum class EmployeeGradeType;

/// One grade's chance at the draw's present level and at its next.
class RandomPickChanceInfoPanel : public Component {
 public:
  explicit RandomPickChanceInfoPanel(EmployeeGradeType gradeType) : gradeType(gradeType) {}

  /// Hides the row of a grade that has no artwork.
  void InitPanel();
  void UpdatePanel();

  const EmployeeGradeType gradeType;
  Image* gradeIconImg = nullptr;
  Label* curChanceText = nullptr;
  Label* nextChanceText = nullptr;
};

/// The window with the odds of the draw.
class RandonPickChanceInfoCanvas : public Component {
 public:
  void InitCanvas();
  void OpenChanceInfo();
  void OnClickedClose() { SetActive(false); }

  std::vector<RandomPickChanceInfoPanel*> randomPickChanceInfoPanels;
};
