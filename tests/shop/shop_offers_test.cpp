/*
 * Plays through the shop's offers: buying, refusing, running out of money, watching ads, expiring
 * and changing with the season or language. Most tests start the game, bend the loaded tables, the
 * purse or the clock, and then tap cards and popups as a player would. AddOffer puts a card of a
 * chosen panel kind on the first page, and Edit changes a loaded product row, so both come after
 * Start and before the purchase they are meant to affect. Results are read from the player's
 * loaders, the saved keys and what the screen shows.
 */
#include <limits>

#include "core/player/user_interior_loader.h"
#include "core/player/user_menu_loader.h"
#include "core/player/user_product_loader.h"
#include "core/player/user_subscription_loader.h"
#include "core/popups/common_popups.h"
#include "core/popups/popup_mgr.h"
#include "core/save/save_loader.h"
#include "core/text/text_loader.h"
#include "core/time/time_mgr.h"
#include "engine/base/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "shop/boosters/subscription_mgr.h"
#include "shop/boosters/subscription_state_panels.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/popup_store/popup_store.h"
#include "shop/products/offer_card_view.h"
#include "shop/products/shop_base_panel.h"
#include "shop/products/shop_currency_panels.h"
#include "shop/screen/shop_layout.h"
#include "shop/screen/shop_popups.h"
#include "shop/set_packages/set_package_catalogue.h"
#include "shop/shop_test.h"
#include "world/areas/area_mgr.h"
#include "world/benefits/benefit_state.h"
#include "world/wealth/currency_catalogue.h"

namespace {

using enum ShopPanelType;

class ShopOffers : public ShopTest {
 protected:
  /// Opens the shop with one more card at its top, a node named "Extra".
  ShopBasePanel& AddOffer(const ShopOffer& offer) {
    ShopBaseCategoryPanel& page = *Shop().shopBaseCategoryPanels.front();
    ShopBasePanel& panel =
        Instantiate(BuildOffer, page.scrollView->Content().GetNode(), offer, CardShape::wide);
    panel.GetNode().SetName("Extra");
    // At the top of the page the card can be tapped without scrolling to it.
    panel.GetNode().SetSiblingIndex(0);
    panel.InitPanel();
    // The page's own list has to know the card too, so that the page treats it like the panels it
    // came with.
    page.shopBasePanels.push_back(&panel);
    ShopMgr::Instance()->OpenShop();
    RunSeconds(0.4);
    return panel;
  }

  /// For what no shipped row has.
  static ProductData& Edit(const std::string& key) {
    // The loader hands out const rows. The cast writes into the loaded table itself, so the key
    // must exist and the edit must come after Start.
    return const_cast<ProductData&>(*ProductLoader::Instance().GetProductData(key));
  }
  // The state is created on first request, so a product that was not bought reads as 0.
  static int Purchases(const std::string& key) {
    return UserProductLoader::Instance().GetOrAddUserPurchaseState(key).count;
  }
};

TEST_F(ShopOffers, ABalanceThatFallsDuringTheQuestionBuysNothing) {
  Start();
  // Pairs a way to open a screen with the buy button to press there: two currency cards, one piece
  // of a set, the whole set, and a popup store product.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] { ShopMgr::Instance()->OpenCurrencyPage(); }, "gold_small/BuyBtn"},
      {[] { ShopMgr::Instance()->OpenCurrencyPage(); }, "crystal_pouch/BuyBtn"},
      {[] { ShopMgr::Instance()->OpenSetPackage(SetPackageKey::night_sea); }, "Element/BuyBtn"},
      {[] { ShopMgr::Instance()->OpenSetPackage(SetPackageKey::night_sea); }, "WholeSet/BuyBtn"},
      {[] { PopupStoreMgr::Instance()->OpenPopupStore(PopupStoreType::christmas); },
       "Product/BuyBtn@3"}};
  const int furniture = UserInteriorLoader::Instance().GetOwnInteriorCount();
  for (const auto& [open, button] : cases) {
    SCOPED_TRACE(button);
    // Plenty of both currencies lets the question open in the first place.
    Purse().gold = Purse().crystal = 100000;
    open();
    RunSeconds(0.4);
    if (std::string_view(button).starts_with("crystal")) Play("scroll-to crystal_pouch/BuyBtn");
    ASSERT_TRUE(TapFirstOf({button}));
    // The money goes while the question stands open, so the Yes must check the balance again and
    // take nothing.
    Purse().gold = Purse().crystal = 1;
    ASSERT_TRUE(TapFirstOf({"YesBtn"}));
    EXPECT_EQ(Purse().gold, 1);
    EXPECT_EQ(Purse().crystal, 1);
    // Furniture is counted as well, because a set or store piece could be granted even though the
    // purse is untouched.
    EXPECT_EQ(UserInteriorLoader::Instance().GetOwnInteriorCount(), furniture);
    CloseEverything();
  }
}

TEST_F(ShopOffers, AGoldPackStopsAtTheLargestAmount) {
  Start();
  // Large enough to push the balance past what an int can hold; it must stop at the maximum and
  // not wrap round to a negative number.
  Edit("gold_small").value = "2000000";
  OpenPage(ShopCategory::currency);
  TapBuy("gold_small");
  Play("tap YesBtn");
  EXPECT_EQ(Purse().gold, std::numeric_limits<int>::max());
}

TEST_F(ShopOffers, AnOfferIgnoresTapsWhileItsAdIsPending) {
  Start();
  OpenPage(ShopCategory::currency);
  Play("tap crystal_ad/BuyBtn");
  // With a ticket, a second request would be answered at once.
  Purse().adTicket = 1;
  Play("tap crystal_ad/BuyBtn\nexpect-no AdTicketPopup\nwait 1");
  EXPECT_EQ(Purchases("crystal_ad"), 1);

  // Without the ticket the next offer has to go through an ad again. A failed ad grants nothing
  // and must also end the pending state, or the later tap on the same offer would be ignored.
  Purse().adTicket = 0;
  Play("tap Tabs/operation\nads fail\ntap boost_auto_order/BuyBtn\nwait 1");
  EXPECT_EQ(Purchases("boost_auto_order"), 0);
  Play("ads reward\ntap boost_auto_order/BuyBtn\nwait 1");
  EXPECT_EQ(Purchases("boost_auto_order"), 1);
}

TEST_F(ShopOffers, AnAdPriceCountsUpAndThenGrantsForEveryAd) {
  Start();
  Edit("crystal_ad").price = "3";
  AddOffer({plain, "crystal_ad"});
  // With a price of 3 ads, the purchases after ads 1 to 4 are 0, 0, 1 and 2: the third ad grants,
  // and so does each one after it. The button goes on counting and reads 4/3 at the end.
  for (int ads = 1; ads <= 4; ++ads) {
    TapBuy("Extra");
    ASSERT_TRUE(TapFirstOf({"YesBtn"}));
    Play(fmt::format("expect Extra/BuyBtn {}/3", ads));
    EXPECT_EQ(Purchases("crystal_ad"), std::max(0, ads - 2));
  }
}

TEST_F(ShopOffers, PanelsWithoutALimitGiveAtEveryTap) {
  Start();
  for (const ShopOffer& offer :
       {ShopOffer{crystal_in_app, "crystal_pouch"}, ShopOffer{ad_ticket_limit, "ad_ticket_free"},
        ShopOffer{booster_in_app, "boost_invite"}}) {
    // An in_app price shows as Free, so two quick taps can buy twice without a question.
    Edit(offer.key).currency = Currency::in_app;
    ShopBasePanel& panel = AddOffer(offer);
    Play("expect Extra/BuyBtn Free\ntap Extra/BuyBtn 2");
    EXPECT_EQ(Purchases(offer.key), 2) << offer.key;
    // Renamed so that "Extra" finds the next card and not this one.
    panel.GetNode().SetName("Done");
  }
}

TEST_F(ShopOffers, AnOfferThatIsMissingUnreadableOrExpiredIsHidden) {
  Start();
  // For every panel kind, starting the game and reporting a purchase must cope with a product that
  // is not in the catalogue.
  for (const ShopPanelType kind : EnumValues<ShopPanelType>()) {
    ShopBasePanel& panel = AddOffer({kind, "no_such_product"});
    panel.StartGame();
    panel.PurchasedProduct();
    EXPECT_FALSE(panel.IsShown()) << NameOf(kind);
  }
  // A price that is no number cannot be charged, so the card is not shown.
  Edit("crystal_pouch").price = "dear";
  EXPECT_FALSE(AddOffer({crystal, "crystal_pouch"}).IsShown());
  // This date is already past when the card is set up.
  Edit("boost_auto_gold_day").expiration = "06/01/2025 00:00:00";
  EXPECT_FALSE(AddOffer({booster, "boost_auto_gold_day"}).IsShown());
}

TEST_F(ShopOffers, AHamperWithoutASellableProductStaysHiddenWhenItsPageOpens) {
  Json::Array rows = *Json::Parse(*Resources::LoadText("Json/ProductData"))->AsArray();
  const auto bakery = std::ranges::find_if(
      rows, [](const Json& row) { return *row.Find("productKey")->AsString() == "pack_bakery"; });
  ASSERT_NE(bakery, rows.end());
  // Copied before the erase, which removes the row and ends the iterator's use.
  Json unreadable = *bakery;
  unreadable.Set("currency", "crystal").Set("price", "dear");
  rows.erase(bakery);
  // The first pass leaves the row out altogether; the second puts it back with a price that cannot
  // be read.
  for (const std::optional<Json>& row : {std::optional<Json>(), std::optional(unreadable)}) {
    Json::Array table = rows;
    if (row) table.push_back(*row);
    // The replacement takes effect when the tables are loaded again, hence the restart.
    Options().replacedResources["Json/ProductData"] = Json(table).Dump();
    Restart();
    Start();
    OpenPage(ShopCategory::package);
    // The welcome pack proves that the page did open, so the missing hamper is not just a page
    // that failed to show.
    Play("wait 0.4\nexpect pack_welcome/BuyBtn\nexpect-no pack_bakery/BuyBtn\nkill");
  }
}

TEST_F(ShopOffers, ALimitedSaleShowsItsEventOnlyEveryFewDays) {
  Start();
  AddOffer({.panel = limited_sale,
            .key = "pack_welcome",
            .specialEvent = {ShopSpecialEventType::add_gold, "5"}});
  // Updates the manager so that the card follows the skipped time, opens the question, notes
  // whether the event is shown, and only then answers, since the answer closes the popup.
  const auto showsEvent = [this](const char* answer) {
    ShopMgr::Instance()->UpdateMgr();
    TapBuy("Extra");
    const bool shown = !playtest::FindShown("Details/Event").empty();
    EXPECT_TRUE(TapFirstOf({answer}));
    return shown;
  };
  // Refusing costs nothing, yet this showing starts the wait for the next.
  EXPECT_TRUE(showsEvent("NoBtn"));
  EXPECT_EQ(Purse().crystal, 1000);
  // 255600 seconds are 71 hours, one short of three days. The further 3600 complete the 72, so the
  // showing without an event in between did not start the wait anew.
  Play("skip 255600");
  EXPECT_FALSE(showsEvent("YesBtn"));
  Play("skip 3600");
  EXPECT_TRUE(showsEvent("YesBtn"));
  // Two answers were Yes, and together they brought 40 crystals.
  EXPECT_EQ(Purse().crystal, 1040);
  EXPECT_EQ(Purchases("pack_welcome"), 0);

  const ShopBasePanel& once = AddOffer({once_sale, "pack_weekly"});
  TapBuy("Extra");
  // A single sale is remembered by a saved flag and not by a count; the card hides as soon as it
  // is set.
  Play("tap YesBtn\nexpect-key ONCE_LIMITED_SALE_pack_weekly true");
  EXPECT_FALSE(once.IsShown());
}

TEST_F(ShopOffers, AConfirmationAnswersBeforeItCloses) {
  Start();
  ShopPopupCanvas& popups = *ShopMgr::Instance()->shopPopupCanvas;
  // Empty until the callback runs, which tells a missing answer apart from one given after the
  // popup had closed.
  std::optional<bool> openAtAnswer;
  popups.OpenShopPopup(ShopPopupType::ad, {Edit("crystal_ad"), "icons/gift", "Title", "Message"},
                       [&](bool) { openAtAnswer = popups.IsShown(); });
  Play("wait 0.4\nexpect Details/Text Message\ntap YesBtn\nexpect-no ShopPopupCanvas");
  EXPECT_EQ(openAtAnswer, true);
}

TEST_F(ShopOffers, PricesFollowTheLanguage) {
  Start();
  OpenPage(ShopCategory::package);
  // Switched while the page is already open, so labels on screen have to change too, not just
  // those built later.
  TextLoader::Instance().SetLanguage(Language::korean);
  const auto expectText = [this](const std::string& node, const std::string& key) {
    // The quotes keep a text with spaces together as one argument of the script.
    Play(fmt::format("expect {} \"{}\"", node, TextLoader::Instance().GetText(key)));
  };
  expectText("set_night_sea/Banner/Title", "set_night_sea");
  expectText("pack_welcome/BuyBtn", "word_free");
  Play("tap Tabs/currency");
  expectText("crystal_ad/Title", "crystal_ad");
  expectText("crystal_pouch/Title", "crystal_pouch");
}

TEST_F(ShopOffers, PricesAndQuestionsSayWhatEachOfferMeans) {
  Start("clock 12/10/2025 10:00:00");
  const auto question = [] {
    // The manager returns the base canvas. The cast relies on the purchase type being served by a
    // PurchasePopupCanvas.
    const auto* popup = static_cast<const PurchasePopupCanvas*>(
        PopupMgr::Instance()->GetBasePopupCanvas(PopupType::purchase));
    return popup->subText->Text();
  };

  // A gold pack's title is its amount, also after a change of language, and its question is
  // the popup's own.
  Edit("gold_small").value = "100";
  OpenPage(ShopCategory::currency);
  const auto& pack = *playtest::FindShown("gold_small").at(0)->Get<ShopGoldPanel>();
  // With the edited value of 100 the pack comes to ten thousand times the highest menu price.
  const int amount = UserMenuLoader::Instance().GetMaxPriceMenu() * 10000;
  TextLoader::Instance().SetLanguage(Language::korean);
  EXPECT_EQ(pack.titleText->Text(), CurrencyLoader::ConvertPrice(amount));
  TapBuy("gold_small");
  EXPECT_EQ(question(), "");
  Play("tap NoBtn\nkey escape");

  // A piece of a set shows its price as written.
  const SetPackageData& set =
      *SetPackageLoader::Instance().GetSetPackageData(SetPackageKey::night_sea);
  // Writes into the loaded set, so it has to happen before the set's screen is opened.
  auto& piece = const_cast<SetElementData&>(set.setElementDatas.front());
  piece.currency = Currency::gold;
  piece.price = "150000";
  ShopMgr::Instance()->OpenSetPackage(set.key);
  // Two escapes with a wait after each: the set's screen closes first, then what lies beneath it.
  Play("wait 0.4\nexpect Element/BuyBtn 150000\nkey escape\nwait 0.4\nkey escape\nwait 0.4");

  // The popup store asks its question twice, in the title and in the text.
  PopupStoreMgr::Instance()->OpenPopupStore(PopupStoreType::christmas);
  Play("wait 0.4\ntap Product/BuyBtn@3\nwait 0.4");
  EXPECT_EQ(question(), Localized("message_ask_purchase"));
}

TEST_F(ShopOffers, ASecondPromotionIsUsableEvenDuringTheFirstOnesExit) {
  Start();
  const auto promote = [](const char* set) {
    PopupMgr::Instance()->OpenPopup(PopupType::shopPBPackag, std::string(set));
  };
  promote("night_sea");
  // The first promotion is closed and waited out, so the second one opens after a finished exit.
  Play("wait 0.5\ntap SetPromotionPopup/Window/CloseBtn\nuntil-no SetPromotionPopup 2");
  promote("halloween");
  // After 0.2 seconds the second promotion is still on its way out when the third is opened over
  // it.
  Play("wait 0.5\ntap SetPromotionPopup/Window/CloseBtn\nwait 0.2");
  promote("candy_shop");
  // The wait outlasts that exit. If its end closed the popup regardless of the new contents, the
  // See button would be gone by now.
  Play("wait 1.5\ntap SeeBtn\nuntil-no SetPromotionPopup 2");
  Play("expect SetPackagePanel/Window/Body/Banner/Title \"Candy Shop\"");
}

TEST_F(ShopOffers, ASetBoughtPieceByPieceIsAnnouncedAndRewardedOnce) {
  Start();
  ShopMgr::Instance()->OpenSetPackage(SetPackageKey::night_sea);
  RunSeconds(0.4);
  int announcements = 0;
  // Each round counts the announcements on screen and then makes one tap. The buttons are tried in
  // order, so open windows are answered before the next piece is bought, and an unlock window is
  // dismissed right after it was counted. The loop ends when no button is left.
  do {
    for (const Node* window : playtest::FindShown("UnlockCanvas")) {
      for (const Label* label : window->FindAllInChildren<Label>()) {
        // The comparison adds 1 for a match and 0 otherwise.
        announcements += label->Text() == "Night Sea";
      }
    }
  } while (TapFirstOf({"UnlockOkBtn", "YesBtn", "LvUpClaimBtn", "Element/BuyBtn"}));
  EXPECT_EQ(announcements, 1);
  EXPECT_TRUE(UserMenuLoader::Instance().CheckOwn("moon_jelly"));
  Play("expect SetPackagePanel/Window/Body/Banner/OwnCount (5/5)\nexpect-no WholeSet");

  const int crystals = Purse().crystal;
  // Loading a save with the complete set must not hand out its reward again.
  Play("kill\nstart-settled");
  EXPECT_EQ(Purse().crystal, crystals);
}

TEST_F(ShopOffers, ABenchInASetIsBoughtForBothItsSlots) {
  Start();
  const SetPackageData& set =
      *SetPackageLoader::Instance().GetSetPackageData(SetPackageKey::night_sea);
  // The middle part names the kind and not a slot, so one purchase has to furnish both g_b_0 and
  // g_b_1 while the set counts a single piece, 1 of 5.
  const_cast<SetElementData&>(set.setElementDatas.front()).info = "garden-g_bench-g_bench_royal";
  ShopMgr::Instance()->OpenSetPackage(set.key);
  Play("wait 0.4\ntap Element/BuyBtn\ntap YesBtn\nexpect Banner/OwnCount (1/5)");
  for (const auto slot : {InteriorPlaceType::g_b_0, InteriorPlaceType::g_b_1}) {
    EXPECT_TRUE(UserInteriorLoader::Instance().CheckSetUpInterior(FacilityType::garden, slot,
                                                                  "g_bench_royal"));
  }
}

TEST_F(ShopOffers, TheManagementScreenShowsASetBoughtOverIt) {
  Start();
  // The management screen is opened first and sees the empty slot; the shop is then reached from
  // the crystal display above it.
  Play("tap InteriorBtn\nexpect Slot_w_hang/Empty\ntap StateCanvas/Crystal\ntap Tabs/package");
  TapBuy("set_night_sea");
  Play("tap WholeSet/BuyBtn\ntap YesBtn");
  while (!playtest::FindShown("ShopCanvas").empty()) {
    // The assertion also ends the loop: with the shop still open and nothing left to tap, it would
    // otherwise run for ever.
    ASSERT_TRUE(TapFirstOf({"UnlockOkBtn", "LvUpClaimBtn", "CloseBtn"}));
  }
  // The screen beneath was not reopened, so it must have refreshed itself.
  Play("expect Slot_w_hang/Thum\nexpect-no Slot_w_hang/Empty");
}

TEST_F(ShopOffers, ThePopupStoresButtonFollowsItsSeasonWithoutARestart) {
  // One hour before December: the 7200 skipped seconds lead to one o'clock on the first, inside
  // the season.
  Start("clock 11/30/2025 23:00:00");
  Play("expect-no PopupStoreBtn\nskip 7200");
  // The button is brought up to date when the area refreshes, not by the passing of time alone.
  RefreshArea();
  Play("wait 0.1\nexpect PopupStoreBtn/RedDot\nclock 01/13/2026 10:00:00");
  RefreshArea();
  Play("expect-no PopupStoreBtn");
}

TEST_F(ShopOffers, ThePopupStoreFurnishesEveryTableAndItsBadgeGoesOut) {
  Start("clock 12/10/2025 10:00:00");
  Play("expect PopupStoreBtn/RedDot\ntap PopupStoreBtn\nwait 0.4");
  // Buying comes last in the list, so questions and reward windows are cleared before the next
  // product. The loop stops when nothing can be bought any more.
  while (TapFirstOf({"YesBtn", "OkBtn", "UnlockOkBtn", "LvUpClaimBtn", "Product/BuyBtn"})) {
  }
  Play("tap PopupStoreCanvas/Window/CloseBtn\nexpect-no PopupStoreBtn/RedDot");
  EXPECT_TRUE(UserMenuLoader::Instance().CheckOwn("gingerbread_house"));
  // Goes through every slot of the table kind, because one purchase has to furnish them all.
  for (const auto slot : InteriorLoader::ParseToInteriorPlaceType(InteriorType::table)) {
    EXPECT_TRUE(UserInteriorLoader::Instance().CheckSetUpInterior(FacilityType::bakery, slot,
                                                                  "table_winter"));
  }
}

TEST_F(ShopOffers, ABoosterCanvasShowsOnlyWhileOneOfItsPanelsDoes) {
  Start();
  SubscriptionContainerPanel& column = *SubscriptionMgr::Instance()->containerPanel;
  // A separate canvas is added to the column's node and given a single panel, so its visibility
  // hangs on that booster alone.
  auto& canvas = column.GetNode().Add<SubscriptionCanvas>();
  canvas.subscriptionStatePanels = {
      column.GetSubscriptionStatePanel(SubscriptionCategory::sub_invite)};
  canvas.InitCanvas();
  canvas.StartGmae();
  EXPECT_FALSE(canvas.IsShown());
  UserSubscriptionLoader::Instance().AddSubscription(SubscriptionCategory::sub_invite, 120);
  // Called by hand after the 120 seconds are added; the canvas then shows them as 2m.
  canvas.UpdateCanvas();
  Play("expect Boosters/sub_invite 2m");
}

TEST_F(ShopOffers, ABoosterActsUntilItsTimeIsUp) {
  using enum SubscriptionCategory;
  Start();
  UserSubscriptionLoader& boosters = UserSubscriptionLoader::Instance();
  boosters.AddSubscription(sub_invite, 3);
  EXPECT_TRUE(CurrentBenefits().activeSubscriptionInvite);
  // Longer than the booster's 3 seconds, with room for the timer to notice.
  RunSeconds(4.5);
  EXPECT_FALSE(CurrentBenefits().activeSubscriptionInvite);

  // The clock overtakes the timer while the game is away.
  boosters.AddSubscription(sub_auto_gold_pick, 300);
  // Watching an ad lengthens the booster that is running, from 300 to more than 320 seconds, but
  // does not start one that is not.
  SubscriptionMgr::Instance()->WatchedAds();
  EXPECT_GT(SubscriptionMgr::Instance()->GetSubscriptionTimer(sub_auto_gold_pick)->GetRemainSec(),
            320);
  EXPECT_FALSE(boosters.CheckSubscript(sub_auto_accept_order).active);
  // The 400 seconds pass while the game is paused, so on resuming the booster must be measured
  // against the clock and not against the timer's own count.
  Play("pause\nskip 400\nresume\nwait 0.1");
  EXPECT_FALSE(CurrentBenefits().activeSubscriptionAutoGoldPick);
}

TEST_F(ShopOffers, ADamagedTimeOpensItsDailyOfferAgainUntilItIsTaken) {
  // Every row names an offer, the saved key of its last time, and script lines that put its other
  // saved state in place, for instance as already taken or used up. What then decides whether it
  // opens again is the damaged time.
  const struct {
    ShopCategory page;
    const char* product;
    const char* timeKey;
    const char* setUp;
  } cases[] = {
      {ShopCategory::currency, "crystal_ad", "tc_scalt_crystal_ad", ""},
      {ShopCategory::currency, "crystal_ad_count_small", "RECEIVE_TIME_crystal_ad_count_small_IDX",
       "set RECEIVE_STATE_crystal_ad_count_small_IDX bool true\nset ah_coapfd int 12"},
      {ShopCategory::operation, "boost_auto_order", "LAST_TIME_AD_WATCH_TIME_boost_auto_order_IDX",
       "set AD_COUNT_boost_auto_order_IDX int 5"},
      {ShopCategory::package, "pack_bakery", "LAST_PURCHASE_TIME_pack_bakery_IDX",
       "set PURCHASE_COUNT_pack_bakery_IDX int 1"},
      {ShopCategory::package, "pack_welcome", "ONCE_CHECK_LIMITED_SALE_pack_welcome_IDX", ""},
      {ShopCategory::currency, "ad_ticket_free", "LAST_PURCHASE_TIME_ad_ticket_free_IDX", ""},
  };
  std::string setUp = "allow-errors\n";
  // All offers are damaged in one script that runs before the game starts, so the loading code
  // meets them together.
  for (const auto& c : cases)
    setUp += fmt::format("{}\nset {} text 13/45/2025 ??\n", c.setUp, c.timeKey);
  Start(setUp);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.product);
    OpenPage(c.page);
    TapBuy(c.product);
    (void)TapFirstOf({"YesBtn"});
    RunSeconds(1);
    // The welcome pack is bought once and for all, so it counts no purchases.
    EXPECT_TRUE(c.product == std::string_view("pack_welcome")
                    ? SaveLoader::Instance().GetBool("ONCE_LIMITED_SALE_pack_welcome")
                    : Purchases(c.product) == 1);
    // Taking the offer writes a readable time over the damaged one, so the offer can wait for its
    // next day as usual.
    EXPECT_TRUE(TimeMgr::Instance().TryParseDateTime(SaveLoader::Instance().GetStr(c.timeKey)));
    CloseEverything();
  }
  // One report per key is enough, although the time may be looked at many times while the pages
  // are open.
  for (const auto& c : cases) EXPECT_EQ(CountLogged(std::string(c.timeKey) + " is damaged"), 1);
}

}  // namespace
