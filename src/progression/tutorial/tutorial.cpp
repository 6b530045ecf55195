/*
 * Runs a lesson as a chain of steps. InitTutorial links the steps found below the node,
 * StartTutiroal starts the first, and each EndStep leads through NextStep to the following one,
 * until a null step finishes the tutorial. A step that ends inside its own StartStep starts its
 * successor deeper in the same call stack. Area switches are passed to the running step alone.
 */
#include "progression/tutorial/tutorial.h"

#include "engine/scene/node.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "services/analytics/analytics.h"

void TutorialStep::InitStep(Tutorial& t, int order) {
  tutorial = &t;
  stepOrder = order;
}

std::string TutorialStep::Kind() const {
  // The compiler writes a class's name behind its length.
  const std::string name = typeid(*this).name();
  // For example, "17TouchTutorialStep" becomes "TouchTutorialStep".
  return name.substr(name.find_first_not_of("0123456789"));
}

void TutorialStep::LogStep(const std::string& stepType) const {
  AnalyticsHelper::EventLog("tutorialStep", {{"tutorialType", NameOf(tutorial->tutorialType)},
                                             {"tutorialStepType", stepType},
                                             {"order", std::to_string(stepOrder)},
                                             AnalyticsHelper::Retention()});
}

void TutorialStep::StartStep() {
  LogStep(Kind());
  const std::string type = NameOf(tutorial->tutorialType);
  AnalyticsSender::CustomEvent().Send("tutorial_step", {{"type", type}},
                                      {{"tutorial_id", stepOrder}});
  SendTutorialFunnel(EFunnelAction::Start, fmt::format("{}_{}", type, stepOrder));
}

void TutorialStep::EndStep() {
  // A late callback from a step that has already ended would otherwise push the lesson past the
  // step now running.
  if (tutorial->curTutorialStep != this) return;
  SendTutorialFunnel(EFunnelAction::End, fmt::format("{}_{}", tutorial->tutorialType, stepOrder));
  tutorial->NextStep();
}

void Tutorial::InitTutorial() {
  tutorialSteps = GetNode().FindAllInChildren<TutorialStep>();
  for (size_t i = 0; i < tutorialSteps.size(); ++i) {
    tutorialSteps[i]->InitStep(*this, static_cast<int>(i));
    // The last step gets null, which makes StartStep finish the tutorial.
    tutorialSteps[i]->SetNextStep(i + 1 < tutorialSteps.size() ? tutorialSteps[i + 1] : nullptr);
  }
}

void Tutorial::StartTutiroal() {
  StartStep(tutorialSteps.empty() ? nullptr : tutorialSteps.front());
}

void Tutorial::StartStep(TutorialStep* step) {
  // Set before the step starts, because EndStep ignores any step but this one and may be called
  // from within StartStep.
  curTutorialStep = step;
  if (step) {
    step->StartStep();
  } else {
    TutorialMgr::Instance()->FinishTutorial();
  }
}

void Tutorial::NextStep() {
  if (curTutorialStep) StartStep(curTutorialStep->nextTutorialStep);
}

void Tutorial::StartSwitch(AreaType area) {
  if (curTutorialStep) curTutorialStep->StartSwitch(area);
}

void Tutorial::FinishSwitch(AreaType area) {
  if (curTutorialStep) curTutorialStep->FinishSwitch(area);
}
