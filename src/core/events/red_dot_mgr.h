#pragma once

#include <vector>

#include "engine/scene/scene_singleton.h"

enum class RedDotCategory {
  shop,
  shop_package,
  shop_operation,
  shop_currency,
  book,
  book_customer,
  book_special,
  book_rude,
  quest,
  quest_daily,
  quest_achievement,
  main_quest,
  employ,
  employ_employee,
  employ_expert,
  move_to_bakery_showcase
};

/// One badge on a button or tab.
class RedDotPanel : public Component {
 public:
  explicit RedDotPanel(RedDotCategory category) : category(category) {}

  void InitRedDot() { SetActive(false); }
  virtual void ActiveRedDot(bool active) { SetActive(active); }

  RedDotCategory category;
};

/// Switches all the badges of a category at once. Categories do not contain each other.
class RedDotMgr : public SceneSingleton<RedDotMgr> {
 public:
  void ActiveRedDot(bool active, RedDotCategory category);
  void AddRedDotPanel(RedDotPanel& panel);

 private:
  void Awake() override;

  std::vector<RedDotPanel*> redDotPanels;
};

/// Short for the scene's `RedDotMgr::ActiveRedDot`. Does nothing in a scene without one.
void SetRedDot(RedDotCategory category, bool active);

/// For builders: puts a badge of that category on the corner of `button`.
RedDotPanel& BuildRedDot(Node& button, RedDotCategory category);
