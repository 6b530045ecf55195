#pragma once

#include "engine/scene/scene_singleton.h"

class Animator;
class Label;
enum class AreaType;

/// One counter of the currency bar. It jumps to the player's total, or climbs towards it as flying
/// icons land.
class CurrencyCounter : public Component {
 public:
  void InitPanel();
  virtual void UpdatePanel() { Show(Total()); }
  /// Opens the shop's currency page.
  virtual void OnClicked();

  Label* valueText = nullptr;
  Animator* anim = nullptr;

 protected:
  virtual int Total() const = 0;
  /// Never passes the total.
  void CountUp(int value);

 private:
  void Show(int amount);

  int shown_ = 0;
};

/// Counts the gold.
class GoldPanel : public CurrencyCounter {
 public:
  void AddGold(int value) { CountUp(value); }

 private:
  int Total() const override;
};

/// Counts the crystals.
class CrystalPanel : public CurrencyCounter {
 public:
  void AddCrystal(int value) { CountUp(value); }

 private:
  int Total() const override;
};

/// Also shows the player's level, and opens its details.
class FollowerPanel : public CurrencyCounter {
 public:
  void AddFollow(int value) { CountUp(value); }
  void UpdatePanel() override;
  void OnClicked() override;

  Label* lvText = nullptr;

 private:
  int Total() const override;
};

/// The three counters, side by side.
class StateCanvas : public Component {
 public:
  void InitCanvas();
  void UpdateCanvas();
  void ActiveCanvas(bool active) { SetActive(active); }

  FollowerPanel* followPanel = nullptr;
  GoldPanel* goldPanel = nullptr;
  CrystalPanel* crystalPanel = nullptr;
};

/// The currency bar at the top of every area but the puzzle.
class StateMgr : public SceneSingleton<StateMgr> {
 public:
  void StartGame() { UpdateGame(); }
  /// Call after a change of currency that no flying icon reports.
  void UpdateGame() { stateCanvas->UpdateCanvas(); }
  void StartSwitch(AreaType area);
  void FinishSwitch(AreaType area);

  StateCanvas* stateCanvas = nullptr;

 private:
  void Awake() override { stateCanvas->InitCanvas(); }
};
