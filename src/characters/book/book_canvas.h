#pragma once

#include <vector>

#include "characters/book/book_category.h"
#include "engine/scene/component.h"

class BookCanvas;
class BookCategoryPanel;
enum class RedDotCategory;

/// The tab of one page.
class BookCategoryBtn : public Component {
 public:
  BookCategoryBtn(BookCanvas& canvas, BookCategory category)
      : bookCanvas(canvas), bookCategory(category) {}

  void ActiveCategory(BookCategory current);
  void OnClickedBtn();
  RedDotCategory Badge() const;

  Node* selectedObj = nullptr;

 private:
  BookCanvas& bookCanvas;
  BookCategory bookCategory;
};

/// The pages, of which one shows.
class BookCategoryMainPanel : public Component {
 public:
  void StartGame();
  void ActiveBookCategory(BookCategory category);

  std::vector<BookCategoryPanel*> bookCategoryPanels;
};

/// The book's screen: tabs, and a page for each.
class BookCanvas : public Component {
 public:
  void InitCanvas() { SetActive(false); }
  void StartGame() { mainPanel->StartGame(); }
  /// Always on the customers' page.
  void OpenBook();
  void ActiveCategory(BookCategory category);
  void UpdateCanvas();
  /// Nobody counts as new after this.
  void CloseBtn();

  std::vector<BookCategoryBtn*> bookCategoryBtns;
  BookCategoryMainPanel* mainPanel = nullptr;

 private:
  BookCategory curBookCategory = BookCategory::customer;
};
