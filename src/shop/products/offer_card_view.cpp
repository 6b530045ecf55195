/*
 * Builds the shop's cards, one for each offer. `BuildOffer` finds the product, and the offer's
 * panel kind picks a recipe of `OfferBuilder`. The recipe makes an `OfferCard` with picture, title
 * and panel, then adds button, amount, note or contents at the spots laid down by a `CardPlan`.
 * Labels, images and sub-panels are handed to the panel as pointers, and the panel drives them
 * from then on. The marks at the end of the file also serve cards built elsewhere, such as the
 * popup store's tiles.
 */
#include "shop/products/offer_card_view.h"

#include "core/tables/packed_value.h"
#include "engine/ui/layout.h"
#include "progression/unlocks/unlock_panels_view.h"
#include "services/ads/ads_view.h"
#include "shop/boosters/shop_subscription_panels.h"
#include "shop/limited_sales/limited_sale_panels.h"
#include "shop/products/shop_countdown.h"
#include "shop/products/shop_currency_panels.h"
#include "shop/products/shop_ingredient_package_panel.h"
#include "shop/products/shop_price_panels.h"
#include "shop/screen/shop_layout.h"
#include "shop/set_packages/set_package_view.h"

using namespace kit;

namespace {

constexpr int kIngredientSlots = 5;
constexpr Vec2 kButton{258, 98};

/// Where the parts of a card go.
struct CardPlan {
  // The size of the card itself; the other spots are placed within it.
  Spot card;
  Spot picture;
  Spot title;
  TextStyle titleStyle;
  /// A line or two of words.
  Spot note;
  /// An amount, or the contents of a package.
  Spot contents;
  Vec2 contentsAlign;
  Spot button;
};

// The button reaches from 22 to 22 + 98 = 120 units above the bottom, just below the contents at
// 126. Note and contents share nearly the same place, so a tile has room for only one of them.
const CardPlan kTilePlan{.card = Size(kOfferTile.x, kOfferTile.y),
                         .picture = At(Anchor::top, {0, -92}, {160, 160}),
                         .title = Dock(Edge::top, 80, {14, 12}),
                         .titleStyle = Inked(30),
                         .note = At(Anchor::bottom, {0, 128}, {260, 48}),
                         .contents = At(Anchor::bottom, {0, 126}, {260, 54}),
                         .contentsAlign = Anchor::center,
                         .button = At(Anchor::bottom, {0, 22}, kButton)};
// The picture ends at 22 + 172 = 194, left of the words at 212. The button takes 258 + 22 = 280
// units from the right edge, which the note's margin of 292 keeps clear.
const CardPlan kRowPlan{.card = Size(904, 224),
                        .picture = At(Anchor::left, {22, 3}, {172, 172}),
                        .title = Dock(Edge::top, 62, {212, 16, 24, 0}),
                        .titleStyle = Left(Inked(40)),
                        .note = Fill({212, 78, 292, 22}),
                        .contents = At(Anchor::bottomLeft, {212, 44}, {390, 72}),
                        .contentsAlign = Anchor::left,
                        .button = At(Anchor::bottomRight, {-22, 28}, kButton)};
// Copies parts of `kRowPlan` and so must stay below it: constants in one file are initialised in
// the order in which they are defined.
const CardPlan kPackagePlan{.card = Size(904, 272),
                            .picture = kRowPlan.picture,
                            .title = kRowPlan.title,
                            .titleStyle = kRowPlan.titleStyle,
                            .note = Dock(Edge::top, 48, {212, 74, 24, 0}),
                            .contents = At(Anchor::bottomLeft, {206, 24}, {408, 120}),
                            .contentsAlign = Anchor::left,
                            .button = kRowPlan.button};

/// What every offer has: a picture, a title, and a panel of some kind to which the rest is added.
template <class Panel>
struct OfferCard {
  // Members are initialised in the order of their declaration, and `node` must stay first because
  // the panel and the picture are built on it. `Medallion` gives back an inner part, and its
  // parent is kept as the picture, so that the info mark and the tap belong to the whole
  // medallion.
  OfferCard(Node& parent, const ShopOffer& offer, const ProductData& product, const CardPlan& plan)
      : node(Card(parent, offer.key, plan.card)),
        panel(node.Add<Panel>()),
        picture(*Medallion(node, "Picture", plan.picture, product.thum).GetNode().Parent()),
        product(product),
        plan(plan) {
    panel.key = offer.key;
    panel.titleText = &Text(node, "Title", plan.title, plan.titleStyle);
  }

  Label& AddNote(std::string textKey = {}) const {
    return Caption(node, "Note", plan.note, std::move(textKey), Left(kNote));
  }
  Node& AddContents() const { return Row(node, "Contents", plan.contents, 2, plan.contentsAlign); }
  Label& AddAmount(Sprite icon) const {
    const Amount amount = IconAmount(node, "Amount", plan.contents, std::move(icon), kBody);
    // Tiles centre their amount and rows keep it to the left, so the alignment comes from the
    // plan.
    amount.node.template Get<HorizontalLayout>()->SetAlign(plan.contentsAlign);
    return amount.text;
  }
  void AddInfoButton(void (Panel::*operation)()) const {
    BuildInfoMark(picture).SetName("InfoBtn");
    // The lambda refers to the panel itself and not to this `OfferCard`, which is gone once the
    // card is built.
    picture.template Add<Button>([&panel = panel, operation] { (panel.*operation)(); });
  }

  Node& node;
  Panel& panel;
  Node& picture;
  const ProductData& product;
  const CardPlan& plan;
};

/// The purchase button, with a price panel of some kind on it.
template <class Price>
struct BuyButton {
  BuyButton(Node& card, const Spot& spot, Tone tone, Sprite icon = {})
      : look(PriceButton(card, "BuyBtn", spot, tone, icon)), price(look.node.Add<Price>()) {
    look.node.Add<ShopPurchaseBtn>();
    // Without an icon the image starts hidden, leaving the text alone in the button.
    look.icon->SetActive(static_cast<bool>(icon));
    price.valueText = &look.label;
    price.currencyImg = look.icon;
  }

  // The node around the label, which a price panel can hide as a whole when it shows something
  // else on the button.
  Node& PriceRow() const { return *look.label.GetNode().Parent(); }

  Btn look;
  Price& price;
};

/// The ordinary button, whose price panel and colour follow from the way of paying.
void BuildBuyButton(Node& card, const Spot& spot, const ProductData& product) {
  // The price is copied into the test, which goes on being used after this function has returned.
  const auto affordable = [price = PriceData(product.currency, product.price)] {
    return !price.IsShort();
  };
  // Gold and crystals are the only prices that can be short, so only their buttons can turn grey
  // for it.
  switch (product.currency) {
    case Currency::in_app: BuyButton<ShopInAppPricePanel>(card, spot, Tone::yellow); break;
    case Currency::free: {
      const BuyButton<ShopFreePricePanel> button(card, spot, Tone::yellow);
      // A free offer's panel gets both faces and swaps them itself, so no colour rule is attached
      // here.
      button.price.bgImg = &button.look.face;
      button.price.activeSprite = Face(Tone::yellow);
      button.price.inactiveSprite = Face(Tone::grey);
      break;
    }
    case Currency::crystal:
      GreyUnless(BuyButton<ShopCrystalPricePanel>(card, spot, Tone::green).look, affordable);
      break;
    case Currency::gold:
      GreyUnless(BuyButton<ShopCurrencyPricePanel>(card, spot, Tone::green).look, affordable);
      break;
    default: BuyButton<ShopCurrencyPricePanel>(card, spot, Tone::blue);
  }
}

/// Takes the button's place while the offer is away.
template <class Countdown>
Countdown& BuildCountdown(Node& parent, const Spot& spot) {
  Node& patch = Inset(parent, "Countdown", spot);
  auto& countdown = patch.Add<Countdown>();
  // The time is 258 - 20 = 238 units wide, a little narrower than the button whose place it takes.
  countdown.timeText =
      &IconAmount(patch, "Time", Size(kButton.x - 20, 80), "icons/clock", kSmall).text;
  // It starts hidden, so the button shows until the panel decides otherwise.
  countdown.ActivePanel(false);
  return countdown;
}

/// A small picture over its amount.
Amount BuildChip(Node& row, std::string name, float width, Sprite picture = {}) {
  // The height of 120 is used up exactly by the picture's 76 and the text's 44.
  Node& chip = Box(row, std::move(name), Size(width, 120));
  return {chip, Picture(chip, "Thum", Dock(Edge::top, 76), std::move(picture)),
          Text(chip, "Value", Dock(Edge::bottom, 44, {-6, 0}), kSmall)};
}

/// Builds the card of one offer.
class OfferBuilder {
 public:
  // The shape chooses only between tile and row. Packages, sales and boosters name their own plan
  // and look the same in either shape.
  OfferBuilder(Node& parent, const ShopOffer& offer, const ProductData& product, CardShape shape)
      : parent_(parent),
        offer_(offer),
        product_(product),
        plan_(shape == CardShape::tile ? kTilePlan : kRowPlan) {}

  template <class Panel>
  OfferCard<Panel> Bare(const CardPlan& plan) const {
    // Gives a card without a purchase button, for the kinds that build a button of their own.
    return {parent_, offer_, product_, plan};
  }

  template <class Panel>
  OfferCard<Panel> Priced(const CardPlan& plan) const {
    const auto card = Bare<Panel>(plan);
    BuildBuyButton(card.node, plan.button, product_);
    return card;
  }

  template <class Panel>
  Panel& Plain() const {
    return Priced<Panel>(plan_).panel;
  }

  template <class Panel>
  Panel& Pack(Sprite icon) const {
    const auto card = Priced<Panel>(plan_);
    card.panel.amountText = &card.AddAmount(std::move(icon));
    // Only ad ticket panels have this operation. With a plain `if` the template would not compile
    // for the others.
    if constexpr (std::derived_from<Panel, ShopAdTicketPanel>) {
      card.AddInfoButton(&Panel::OnClickedInfoBtn);
    }
    return card.panel;
  }

  /// Its title is the amount, beside a coin; its name stays at the top.
  ShopBasePanel& GoldPack() const {
    const auto card = Priced<ShopGoldPanel>(plan_);
    // The name is written to the heading before `titleText` is pointed elsewhere. From then on the
    // panel writes its title beside the coin and leaves the heading alone.
    Translate(*card.panel.titleText, product_.productKey);
    card.panel.titleText = &card.AddAmount("icons/gold");
    return card.panel;
  }

  template <class Panel>
  Panel& DailyCrystals() const {
    const auto card = Bare<Panel>(plan_);
    card.panel.amountText = &card.AddAmount("icons/crystal");
    // The countdown has the same spot as the button, since one replaces the other.
    card.panel.timeDisplayPanel =
        &BuildCountdown<ShopCrystalTimeDisplayPanel>(card.node, plan_.button);
    // Crystals earned by a number of ads get a grey button without a ticket badge; the other kind
    // gets a blue one with it.
    const bool counts = product_.currency == Currency::ad_count;
    const BuyButton<ShopAdPricePanel> button(card.node, plan_.button,
                                             counts ? Tone::grey : Tone::blue, "icons/ad");
    button.price.normalPanel = &button.PriceRow();
    // A yellow face that fills the whole button and hides the price beneath it. It starts hidden,
    // and the panel shows it through `readyPanel`.
    Node& ready = Picture(button.look.node, "Ready", Fill(), Face(Tone::yellow)).GetNode();
    Caption(ready, "Text", Fill({18, 4, 18, 14}), "word_receive_reward", button.look.label.Style());
    ready.SetActive(false);
    button.price.readyPanel = &ready;
    if (!counts) BuildTicketCount(button.look.node);
    return card.panel;
  }

  ShopBasePanel& Hamper() const {
    const auto card = Priced<ShopIngredientPackagePanel>(kPackagePlan);
    card.panel.limitPurchaseCount = offer_.limit;
    card.panel.messageText = &card.AddNote();
    Node& row = card.AddContents();
    // One chip for crystals and five for ingredients take 6 * 66 + 5 * 2 = 406 of the 408 units
    // that the plan allows, so another slot would need narrower chips.
    card.panel.crystalText = &BuildChip(row, "Crystals", 66, "icons/crystal").text;
    for (int i = 0; i < kIngredientSlots; ++i) {
      const Amount chip = BuildChip(row, "Ingredient", 66);
      auto& slot = chip.node.Add<ShopIngredientDisplayPanel>();
      slot.thumImg = &chip.icon;
      slot.amountText = &chip.text;
      card.panel.shopIngredientDisplayPanels.push_back(&slot);
    }
    // A card that its panel hides for want of a product must not be shown again by its condition.
    if (ShopBasePanel::FindOffered(offer_.key))
      ShowOnlyWhen(card.node, product_.unlockConditionData);
    return card.panel;
  }

  template <class Panel>
  OfferCard<Panel> Booster() const {
    const auto card = Bare<Panel>(kRowPlan);
    // The product's value packs a key with a count, and the key names the note's text: `speed`
    // would give `speed_info`. A value that does not parse leaves the note without a text key.
    const auto booster = KeyCount::Parse(product_.value);
    card.AddNote(booster ? booster->key + "_info" : "");
    card.AddInfoButton(&Panel::OnClickedSubInfoBtn);
    // Only boosters paid with ads have a waiting time, and so a countdown in the button's place.
    if constexpr (std::derived_from<Panel, ShopSubscriptionAdPanel>) {
      card.panel.timeDisplayPanel =
          &BuildCountdown<ShopSubscriptionTimeDisplayPanel>(card.node, kRowPlan.button);
    }
    // The exact type is asked for, because this one kind needs a button that also shows when its
    // ads are used up.
    if constexpr (std::same_as<Panel, ShopSubscriptionLimitCountPanel>) {
      BuildAdsLeftButton(card.node);
    } else {
      BuildBuyButton(card.node, kRowPlan.button, product_);
    }
    return card;
  }

  template <class Panel>
  OfferCard<Panel> Sale() const {
    const auto card = Priced<Panel>(kPackagePlan);
    card.panel.shopSpecialEventInfo = offer_.specialEvent;
    Node& row = card.AddContents();
    // Counts the package's contents, so that the card gets one item panel for each.
    const size_t count = ProductLoader::Instance().GetPackageInfos(product_.value).size();
    for (size_t i = 0; i < count; ++i) {
      // The row is shared out among the items, but into no fewer than three parts: one to three
      // items get 408 / 3 = 136 units each, and four get 102. A single item is thus not stretched
      // over the whole row.
      const float width = kPackagePlan.contents.sizeDelta.x / std::max(3.0f, float(count));
      card.panel.shopLimitedItemPanels.push_back(&BuildSaleItem(row, width));
    }
    return card;
  }

  ShopBasePanel& DayLimitedSale() const {
    const auto card = Sale<ShopDayLimitedPanel>();
    // The offer's `days` depends on the kind of sale: here it fills `standExceedDays`, in
    // `RepeatSale` it fills `repeatDay`.
    card.panel.standExceedDays = offer_.days;
    card.panel.messageText = &card.AddNote();
    return card.panel;
  }

  ShopBasePanel& RepeatSale() const {
    const auto card = Sale<ShopLimitedSaleRepeatPanel>();
    card.panel.repeatDay = offer_.days;
    card.panel.subText = &card.AddNote();
    return card.panel;
  }

 private:
  static void BuildAdsLeftButton(Node& card) {
    const BuyButton<ShopPriceAdLimitCountPanel> button(card, kRowPlan.button, Tone::blue,
                                                       "icons/ad");
    button.price.normalPanel = &button.PriceRow();
    // The badge hangs on the price row and not on the button, so it disappears together with the
    // row.
    BuildTicketCount(button.PriceRow());
    // This countdown lies on the button itself, and the inset of -2 lets it reach slightly past
    // the edges to cover them.
    auto& untilMidnight = BuildCountdown<ShopCrystalTimeDisplayPanel>(button.look.node, Fill(-2));
    untilMidnight.saysLeft = false;
    button.price.timePanel = &untilMidnight;
  }

  static ShopLimitedItemPanel& BuildSaleItem(Node& row, float width) {
    const Amount chip = BuildChip(row, "Item", width);
    auto& item = chip.node.Add<ShopLimitedItemPanel>();
    // The lambda refers to a component on the same node as the button, so the two go together.
    chip.node.Add<Button>([&item] { item.OnClickedPanel(); }).Plain();
    item.thumImg = &chip.icon;
    item.valueText = &chip.text;
    item.infoObj = &BuildInfoMark(chip.node);
    return item;
  }

  Node& parent_;
  const ShopOffer& offer_;
  const ProductData& product_;
  const CardPlan& plan_;
};

}  // namespace

ShopBasePanel& BuildOffer(Node& parent, const ShopOffer& offer, CardShape shape) {
  // Without a product there is still a card, which its panel keeps hidden.
  static const ProductData kNoProduct;
  const ProductData* found = ProductLoader::Instance().GetProductData(offer.key);
  // An empty product stands in for a missing one, so the recipes can read its fields without
  // testing for null. It is static because the returned card may go on referring to it.
  const ProductData& product = found ? *found : kNoProduct;
  const OfferBuilder build(parent, offer, product, shape);
  // Each case returns its own card; `plain` leaves the switch and gets the basic panel at the end.
  switch (offer.panel) {
    using enum ShopPanelType;
    case plain: break;
    case gold: return build.GoldPack();
    case crystal: return build.Pack<ShopCrystalPanel>("icons/crystal");
    case crystal_in_app: return build.Plain<ShopCrystalInAppPanel>();
    case crystal_ad: return build.DailyCrystals<ShopCrystalAdPanel>();
    case crystal_ad_count: return build.DailyCrystals<ShopCrystalAdCountPanel>();
    case ad_ticket: return build.Pack<ShopAdTicketPanel>("icons/ad_ticket");
    case ad_ticket_limit: return build.Pack<ShopAdTicketLimitPurchasePanel>("icons/ad_ticket");
    case ingredient_package: return build.Hamper();
    // The booster kinds share one recipe and differ in the panel type, which also decides on
    // countdown and button.
    case booster: return build.Booster<ShopSubscriptionPanel>().panel;
    case booster_cool_time: return build.Booster<ShopSubscriptionAdCoolTimePanel>().panel;
    case booster_limit_count: return build.Booster<ShopSubscriptionLimitCountPanel>().panel;
    case booster_in_app: return build.Booster<ShopSubscriptionInAppPanel>().panel;
    case limited_sale: return build.Sale<ShopLimitedSalePanel>().panel;
    case once_sale: return build.Sale<ShopLimitedSaleOncePanel>().panel;
    case day_limited_sale: return build.DayLimitedSale();
    case repeat_sale: return build.RepeatSale();
    // A set package has its own builder, which takes neither the product nor the shape.
    case set_package: return BuildSetEntry(parent, offer);
  }
  return build.Plain<ShopBasePanel>();
}

Node& BuildOwnedMark(Node& parent, const Spot& spot) {
  const Amount mark = IconAmount(parent, "Owned", spot, "icons/check", Inked(32));
  // The text is set by key and not as a finished string, as with the other fixed captions.
  Translate(mark.text, "word_own");
  return mark.node;
}

Node& BuildTicketCount(Node& button) {
  // The box has no height and sits 14 units above the top edge, so the badge straddles the rim of
  // the button and takes no room from the price.
  Node& raised = Floating(Box(button, "Tickets", Dock(Edge::top, 0, {0, -14})));
  BuildAdTicketBadge(raised);
  return raised;
}

Node& BuildInfoMark(Node& parent) {
  // The mark is only a picture; the tap must be handled by the node it is put on.
  return Picture(parent, "Info", On(Anchor::topRight, {-30, -30}, {48, 48}), "icons/info")
      .GetNode();
}
