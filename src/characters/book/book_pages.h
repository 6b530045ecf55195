#pragma once

#include <string>
#include <vector>

#include "characters/book/book_category.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/pool.h"

class Image;
class Label;
struct CustomerData;
struct RudeCustomerData;
struct SpecialCustomerData;

/// One character in the book: a portrait and a name, or a silhouette until the player has met it.
class BookPanel : public Component {
 public:
  virtual void UpdatePanel() = 0;
  void OnClickedBtn();

  Image* thumImg = nullptr;
  Label* nameText = nullptr;
  Node* newMarkObj = nullptr;
  Color silhouetteTint;

 protected:
  void SetCharacter(const std::string& characterKey, const Sprite& thum);
  void Show(bool isOwned, bool isNew);
  virtual void OpenInfo() const = 0;

  std::string key;

 private:
  bool own = false;
};

/// An ordinary customer, marked with how far it has come and where it is from.
class CustomerBookPanel : public BookPanel {
 public:
  void SetCustomerData(const CustomerData& data);
  void UpdatePanel() override;

  /// Shown when it can be made a regular.
  Node* ableToLvUpMarkObj = nullptr;
  Node* regularObj = nullptr;
  Node* eventObj = nullptr;

 private:
  void OpenInfo() const override;

  const CustomerData* customerData = nullptr;
};

/// A special customer's entry.
class SpecialBookPanel : public BookPanel {
 public:
  void SetSpecialCustomerData(const SpecialCustomerData& data);
  void UpdatePanel() override;

 private:
  void OpenInfo() const override;

  const SpecialCustomerData* specialCustomerData = nullptr;
};

/// A rude customer's entry.
class RudeBookPanel : public BookPanel {
 public:
  void SetRudeCustomerData(const RudeCustomerData& data);
  void UpdatePanel() override;

 private:
  void OpenInfo() const override;

  const RudeCustomerData* rudeCustomerData = nullptr;
};

/// A page of the book, with an entry for each row of one catalogue.
class BookCategoryPanel : public Component {
 public:
  explicit BookCategoryPanel(BookCategory category) : bookCategory(category) {}

  /// Makes the entries.
  virtual void StartGame() = 0;
  /// Showing it also refreshes it.
  void ActivePanel(bool active);

  const BookCategory bookCategory;
};

/// The ordinary customers, in the order of `InBookOrder`.
class CustomerBookCategoryPanel : public BookCategoryPanel {
 public:
  CustomerBookCategoryPanel() : BookCategoryPanel(BookCategory::customer) {}
  void StartGame() override;

  Pool<CustomerBookPanel> customerBookPanels;
};

/// The special customers, in the catalogue's order.
class SpecialBookCategoryPanel : public BookCategoryPanel {
 public:
  SpecialBookCategoryPanel() : BookCategoryPanel(BookCategory::special) {}
  void StartGame() override;

  Pool<SpecialBookPanel> specialBookPanels;
};

/// The rude customers, in the catalogue's order.
class RudeBookCategoryPanel : public BookCategoryPanel {
 public:
  RudeBookCategoryPanel() : BookCategoryPanel(BookCategory::rude) {}
  void StartGame() override;

  Pool<RudeBookPanel> rudeBookPanels;
};

/// By rising `order`; equals keep their order in the table.
std::vector<const CustomerData*> InBookOrder(const std::vector<CustomerData>& customers);
