/*
 * Checks the order of the book's entries on a bare table, then the marks on an entry by playing
 * through the real screens. The second test changes the player's records directly and looks at the
 * open book straight afterwards, so the book has to follow such changes without being reopened.
 */
#include <gmock/gmock.h>

#include "characters/book/book_pages.h"
#include "characters/customers/customer_catalogue.h"
#include "core/player/user_customer_loader.h"
#include "support/game_test.h"

namespace {

TEST(BookOrder, FollowsOrderAndThenTheTable) {
  std::vector<CustomerData> table;
  // Keys are places in the table, counted from 1. Order 0 is row 4, the two rows of order 1 are 3
  // and 5 and keep their table order, then come rows 1 and 2: "43512".
  for (const int order : {2, 3, 1, 0, 1}) {
    CustomerData& row = table.emplace_back();
    row.key = std::to_string(table.size());
    row.order = order;
  }
  std::string keys;
  for (const CustomerData* row : InBookOrder(table)) keys += row->key;
  EXPECT_EQ(keys, "43512");
}

using BookTest = GameTest;

TEST_F(BookTest, MarksFollowThePlayerWhileItIsOpenAndNewOnesLastUntilItCloses) {
  Play("start-settled");
  UserCustomerLoader::Instance().AddCustomer("duck", true, false);
  Play(R"(expect BookBtn/RedDot
          tap BookBtn
          until-tappable Tab_special
          tap Tab_special
          tap Tab_customer
          expect Entry_duck/NewMark
          expect-no Entry_duck/ReadyMark)");
  // Raised while the book is open, so the ready mark has to appear on an entry that is already
  // drawn.
  UserCustomerLoader::Instance().FavoriteUp("duck", 50);
  Play(R"(expect Entry_duck/ReadyMark
          tap BookCanvas/Window/CloseBtn
          tap BookBtn
          expect Entry_duck
          expect-no Entry_duck/NewMark)");
}

}  // namespace
