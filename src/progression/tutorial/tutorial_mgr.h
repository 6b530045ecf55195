#pragma once

#include <deque>
#include <vector>

#include "engine/scene/scene_singleton.h"
#include "progression/tutorial/tutorial_type.h"

class Tutorial;
class TutorialCanvas;
enum class AreaType;
enum class TutorialCanvasType;

/// Runs the tutorials, one at a time, and holds the overlays that their steps show. All that a
/// tutorial leaves in the save is its done flag, so one that is cut short begins again.
class TutorialMgr : public SceneSingleton<TutorialMgr> {
 public:
  /// False, with `callback` already run, when the tutorial is done or the scene has none. While
  /// another runs, this one waits its turn.
  bool StartTutorial(TutorialType type, Action callback);
  void FinishTutorial();

  /// Null when the scene has none of that kind.
  TutorialCanvas* GetTutorialCanvas(TutorialCanvasType kind) const;

  void StartSwitch(AreaType area);
  void FinishSwitch(AreaType area);

  std::vector<TutorialCanvas*> tutorialCanvases;
  bool isTutorialing = false;
  Tutorial* curTutorial = nullptr;

 private:
  struct Request {
    TutorialType type;
    Action callback;
  };

  void Awake() override;
  Tutorial* FindUnfinished(TutorialType type) const;
  void Begin(Tutorial& tutorial, Action callback);
  Routine StartWaiting();

  /// The `Tutorial`s below this node.
  std::vector<Tutorial*> tutorials;
  Action endCallback;
  std::deque<Request> waiting_;
};

/// Whether a tutorial runs, which holds back popups, offers, timers and visitors.
bool IsTutorialing();
bool IsTutorialing(TutorialType type);
