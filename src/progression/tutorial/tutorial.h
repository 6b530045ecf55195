#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "progression/tutorial/tutorial_type.h"

class Tutorial;
enum class AreaType;

/// One thing that a tutorial shows, does or waits for. A kind overrides `StartStep`, calls this
/// one first, and calls `EndStep` when it is done, at once or later.
class TutorialStep : public Component {
 public:
  virtual void InitStep(Tutorial& t, int order);
  virtual void SetNextStep(TutorialStep* next) { nextTutorialStep = next; }
  virtual void StartSwitch(AreaType) {}
  virtual void FinishSwitch(AreaType) {}
  virtual void StartStep();
  /// Starts the next step inside the call. Does nothing unless this step is the running one.
  virtual void EndStep();
  /// The name of its class.
  std::string Kind() const;

  TutorialStep* nextTutorialStep = nullptr;
  Tutorial* tutorial = nullptr;
  int stepOrder = 0;

 protected:
  /// The part of the start report that sends nothing, for the kinds that report no more.
  void LogStep(const std::string& stepType) const;
};

/// One lesson: the steps on the nodes below this one, in tree order.
class Tutorial : public Component {
 public:
  explicit Tutorial(TutorialType tutorialType) : tutorialType(tutorialType) {}

  void InitTutorial();
  void StartTutiroal();
  /// No step finishes the tutorial.
  void StartStep(TutorialStep* step);
  void NextStep();
  void StartSwitch(AreaType area);
  void FinishSwitch(AreaType area);

  TutorialType tutorialType;
  std::vector<TutorialStep*> tutorialSteps;
  TutorialStep* curTutorialStep = nullptr;
};
