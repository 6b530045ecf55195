#pragma once

#include "engine/scene/scene_singleton.h"

class BookCanvas;
class CharInfoCanvas;
enum class AreaType;

/// The HUD button of the book.
class BookOpenBtn : public Component {
 public:
  void ActiveBtn(bool active) { SetActive(active); }
  void OnClickedBtn();
};

/// The character book: everyone who can visit, and a window on each that the player has met. It
/// keeps no state, and reads the player's at each refresh.
class BookMgr : public SceneSingleton<BookMgr> {
 public:
  void StartGame();
  /// Redraws whatever of it is open.
  void UpdateGame();
  void OpenBook();
  void StartSwitch(AreaType area);
  void FinishSwitch(AreaType area);

  BookCanvas* bookCanvas = nullptr;
  CharInfoCanvas* charInfoCanvas = nullptr;
  BookOpenBtn* bookOpenBtn = nullptr;

 private:
  void Awake() override;
};
