#pragma once

#include <gmock/gmock.h>

#include "core/player/user.h"
#include "playtest/hand.h"
#include "shop/screen/shop_canvas.h"
#include "shop/screen/shop_mgr.h"
#include "support/game_test.h"

/// The real bakery scene, with the shop unlocked and every ad paying out.
class ShopTest : public GameTest {
 protected:
  static UserData& Purse() { return User::Instance().userData; }
  static ShopCanavs& Shop() { return *ShopMgr::Instance()->shopCanavs; }

  void Start(const std::string& setUp = "") {
    Play("set shop bool true\nset tc_udc int 1000\nset tc_udg int 200000\n" + setUp +
         "\nstart-settled\nads reward");
  }
  void OpenPage(ShopCategory category) {
    Play("tap ShopBtn\nwait 0.4\ntap Tabs/" + NameOf(category));
  }
  void TapBuy(const std::string& key) {
    Play("scroll-to " + key + "/BuyBtn\ntap " + key + "/BuyBtn\nwait 0.4");
  }
  /// Taps the first of these that is within reach, and gives an ad time to answer.
  bool TapFirstOf(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      if (const auto point = playtest::ReachablePoint(name)) {
        if (++taps_ > kMostTaps) throw std::runtime_error("These taps lead nowhere");
        playtest::TapAt(session, *point);
        RunSeconds(0.7);
        return true;
      }
    }
    return false;
  }
  void CloseEverything() {
    while (TapFirstOf({"UnlockOkBtn", "LvUpClaimBtn", "CloseBtn"})) {
    }
  }

 private:
  static constexpr int kMostTaps = 300;

  int taps_ = 0;
};
