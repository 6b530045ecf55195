#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/named_enum.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_singleton.h"

class Image;
class Label;
class ParticleSystem;
enum class FacilityType;
enum class InteriorPlaceType;
struct CustomerData;
struct ExpertData;
struct MenuData;
struct RecipeData;
struct RudeCustomerData;
struct SetPackageData;
struct SpecialCustomerData;
struct ThemaEventData;

NAMED_ENUM(UnlockType, recipe, customer, rude_customer, special_customer, regular, menu,
           set_package, expert, chair, facility, thema_event);

/// One announcement.
struct UnlockStackData {
  UnlockType unlockType{};
  Sprite thum;
  std::string txt;
  Action endCallback;
};

/// The window of one kind of announcement: a picture and a name.
class UnlockBasePanel : public Component {
 public:
  explicit UnlockBasePanel(UnlockType unlockType) : unlockType(unlockType) {}

  virtual void ActivePanel(bool active) { SetActive(active); }
  virtual void SetData(const Sprite& sprite, const std::string& text);

  UnlockType unlockType;
  Image* thumImg = nullptr;
  Label* nameText = nullptr;
};

/// A chair has no picture of its own, so this keeps the one that it was built with.
class UnlockChairPanel : public UnlockBasePanel {
 public:
  UnlockChairPanel() : UnlockBasePanel(UnlockType::chair) {}

  void ActivePanel(bool active) override;
  void SetData(const Sprite& sprite, const std::string& text) override;

  ParticleSystem* effect = nullptr;
};

/// Shows one announcement, on the panel of its kind.
class UnlockCanvas : public Component {
 public:
  void InitCanvas();
  void OpenUnlock(UnlockStackData data, Action onClose);
  void ClickedClose();
  void ActiveCanvas(bool active) { SetActive(active); }

  std::vector<UnlockBasePanel*> unlockBasePanels;
  UnlockBasePanel* curBasePanel = nullptr;
  UnlockStackData unlockStackData;

 private:
  Action closeCallback;
};

/// Announces what the player has gained, one thing after another. An end action runs when its
/// announcement is closed. A request is dropped for a missing record and during a tutorial, and
/// its end action with it, except a facility's, which hands over the facility's rewards.
class UnlockMgr : public SceneSingleton<UnlockMgr> {
 public:
  void OpenUnlock(const MenuData* menu, Action endAction = {});
  void OpenUnlock(const RecipeData* recipe, Action endAction = {});
  void OpenUnlock(const CustomerData* customer, Action endAction = {});
  void OpenUnlock(const RudeCustomerData* rude, Action endAction = {});
  void OpenUnlock(const SpecialCustomerData* special, Action endAction = {});
  void OpenUnlock(const ExpertData* expert, Action endAction = {});
  void OpenUnlock(const SetPackageData* set, Action endAction = {});
  void OpenUnlock(InteriorPlaceType chairPlace, Action endAction = {});
  void OpenUnlock(FacilityType facility, Action endAction = {});
  void OpenUnlockRegular(const CustomerData* customer, Action endAction = {});
  void OpenTheramEvent(const ThemaEventData* event, Action endAction = {});

  /// Drops the announcement on screen. Those that wait show at the next request.
  void CloseCanvas();

  UnlockCanvas* unlockCanvas = nullptr;

 private:
  void Awake() override { unlockCanvas->InitCanvas(); }
  template <class Row>
  void Request(UnlockType type, const Row* row, Action endAction);
  void Request(UnlockStackData data);
  void ShowUnlock();
  void EndCallback();

  std::deque<UnlockStackData> unlockStackDatas;
  bool showing = false;
};

/// Short for the scene's `UnlockMgr::OpenUnlock`. Does nothing in a scene without one.
template <class Thing>
void AnnounceUnlock(Thing thing, Action endAction = {}) {
  if (UnlockMgr* mgr = UnlockMgr::Instance()) mgr->OpenUnlock(thing, std::move(endAction));
}

/// For builders: the manager and its windows.
void BuildUnlockAnnouncements(Node& scene);
