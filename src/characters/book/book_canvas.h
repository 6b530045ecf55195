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

/// The book's screen: tabs, and a page for each.
class BookCanvas : public Component {
 public:
  void InitCanvas() { SetActive(false); }
  void StartGame();
  /// Always on the customers' page.
  void OpenBook();
  void ActiveCategory(BookCategory category);
  void UpdateCanvas();
  /// Nobody counts as new after this.
  void CloseBtn();

  std::vector<BookCategoryBtn*> bookCategoryBtns;
  std::vector<BookCategoryPanel*> bookCategoryPanels;

 private:
  BookCategory curBookCategory = BookCategory::customer;
};
