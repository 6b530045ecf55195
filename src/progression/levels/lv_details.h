#pragma once

#include <string>
#include <vector>

#include "engine/base/named_enum.h"
#include "engine/scene/component.h"

class Label;
enum class BenefitType;
enum class MenuType;

// The groups and lines of the level window, which tell what the café earns.

NAMED_ENUM(UserEffectDetailType, interior, bakeryMenu, cafeMenu, waiter, garden, setPackage);

/// One line. `benefitType` chooses among the figures that its kind knows.
class UserEffectDetailInfoPanel : public Component {
 public:
  explicit UserEffectDetailInfoPanel(BenefitType benefitType) : benefitType(benefitType) {}

  void UpdatePanel();

  BenefitType benefitType;
  Label* valueText = nullptr;

 private:
  /// Empty for a benefit that this kind does not show.
  virtual std::string Figure() const = 0;
};

/// What all the owned furniture adds up to.
class UserInteriorDetailInfoPanel : public UserEffectDetailInfoPanel {
  using UserEffectDetailInfoPanel::UserEffectDetailInfoPanel;
  std::string Figure() const override;
};

/// `multi_pay_tip` stands for the highest price, and `add_pay_tip` for the average.
class UserMenuDetailInfoPanel : public UserEffectDetailInfoPanel {
 public:
  UserMenuDetailInfoPanel(BenefitType benefitType, MenuType menuType)
      : UserEffectDetailInfoPanel(benefitType), menuType(menuType) {}

 private:
  std::string Figure() const override;

  MenuType menuType;
};

/// `multi_pay_tip` stands for the average tip of those on duty, and `add_pay_tip` for the highest.
class UserWaiterDetailInfoPanel : public UserEffectDetailInfoPanel {
  using UserEffectDetailInfoPanel::UserEffectDetailInfoPanel;
  std::string Figure() const override;
};

/// What the complete sets add.
class UserSetPackageDetailInfoPanel : public UserEffectDetailInfoPanel {
  using UserEffectDetailInfoPanel::UserEffectDetailInfoPanel;
  std::string Figure() const override;
};

/// One line about the garden, despite its name.
class UserGardenDetailContainer : public UserEffectDetailInfoPanel {
  using UserEffectDetailInfoPanel::UserEffectDetailInfoPanel;
  std::string Figure() const override;
};

/// A group of the lines below its node. Those about coffee and the garden wait for the garden.
class UserEffectDetailContainer : public Component {
 public:
  explicit UserEffectDetailContainer(UserEffectDetailType type) : userEffectDetailType(type) {}

  void InitContainer();
  void UpdateContainer();

 private:
  UserEffectDetailType userEffectDetailType;
  std::vector<UserEffectDetailInfoPanel*> userEffectDetailInfoPanels;
};
