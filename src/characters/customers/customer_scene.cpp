/*
 * Builds the node tree of a customer: its figure, emotions, behaviours and actions. The pool of
 * the manager gets the building function itself, and so can make further customers when it needs
 * them. Building only creates and connects the parts; CustomerMgr::GetCustomer calls Init on a new
 * customer afterwards, when the whole tree stands.
 */
#include "characters/customers/customer_scene.h"

#include "characters/customers/actions/meal_actions.h"
#include "characters/customers/actions/pay_actions.h"
#include "characters/customers/actions/seat_actions.h"
#include "characters/customers/actions/stroll_actions.h"
#include "characters/customers/actions/take_away_actions.h"
#include "characters/customers/customer.h"
#include "characters/customers/customer_anim_mgr.h"
#include "characters/customers/customer_behaviour.h"
#include "characters/customers/customer_emotions.h"
#include "characters/customers/customer_mgr.h"
#include "characters/customers/customer_move_mgr.h"
#include "characters/figure_view.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "ui_kit/motion.h"

namespace {

/// Over the furniture and the other characters, under the order bubbles.
constexpr SortingLayer kEmotionLayer = SortingLayer::drops;

// Hangs the thing on the figure's body, so that it moves along with it. The node is returned for
// CustomerAnimMgr to show and hide.
Node& BuildCarried(Figure& figure, std::string name, Sprite sprite) {
  constexpr Vec2 kHand{-0.43f, 0.43f};
  return AddSprite(*figure.body, std::move(name), sprite, kHand, SortingLayer::object, 1).GetNode();
}

CustomerEmotion& BuildAngry(Node& parent) {
  Node& node = parent.AddChild("Angry", {0, 1.35f}).SetScale(0.45f);
  auto& angry = node.Add<CustomerAngryEmotion>();
  // The order here is the order in which the marks pop up: left, middle, right. The parent's scale
  // shrinks the spots too, so the outer marks stand 1.15 x 0.45, or about 0.52, to each side.
  for (const Vec2& spot : {Vec2(-1.15f, -0.3f), Vec2(0, 0.45f), Vec2(1.15f, -0.3f)}) {
    angry.angryEffectTrs.push_back(
        &AddSprite(node, "Mark", "icons/emotion_angry", spot, kEmotionLayer).GetNode());
  }
  return angry;
}

CustomerEmotion& BuildHappy(Node& parent) {
  Node& node = parent.AddChild("Happy", {0, 1.65f});
  auto& happy = node.Add<CustomerHappyEmotion>();
  // The half size sits on a node of its own, apart from the sprite that pulses.
  Node& holder = node.AddChild("Smile").SetScale(0.5f);
  kit::Pulse(
      AddSprite(holder, "Sprite", "icons/emotion_happy", {0, 0}, kEmotionLayer, 1).GetNode());
  // The stream ends after 3.5 seconds and a heart lives 1.4 at most, so the last is gone by 4.9,
  // just before the emotion hides itself at 5.
  const ParticleStyle hearts{.sprites = {"effects/heart"},
                             .burst = 4,
                             .perSecond = 2,
                             .streamSec = 3.5f,
                             .lifeSec = {1, 1.4f},
                             .speed = {50, 90},
                             .direction = {30, 150},
                             .size = {24, 36}};
  happy.particle = &node.Add<ParticleSystem>(hearts, kEmotionLayer);
  return happy;
}

// Puts all the actions of one category on a single node, the plain one first. Only the plain
// action's kCategory is read, so the variants listed with it must belong to the same category.
template <class Plain, class... Variants>
void BuildCategory(Node& actions) {
  Node& node = actions.AddChild(std::string(NameOf(Plain::kCategory)));
  node.Add<CustomerActionCategory>(Plain::kCategory);
  node.Add<Plain>();
  (node.Add<Variants>(), ...);
}

void BuildActions(Node& customer) {
  Node& node = customer.AddChild("Actions");
  node.Add<CustomerActionMgr>();
  BuildCategory<CustomerTakePlaceAction>(node);
  BuildCategory<CustomerOrderAction>(node);
  BuildCategory<CustomerDineInAction>(node);
  // CustomerBehaviour::PayFor asks for CustomerPayAction and names no variant. A new way of paying
  // has to be listed here to exist on a customer.
  BuildCategory<CustomerPayAction, CustomerManyTipAction, CustomerMultiTipAction,
                CustomerPayFollowAction, CustomerPayCrystalAction>(node);
  BuildCategory<CustomerCheckTakeOffAction, CustomerStraightOrderAction>(node);
  BuildCategory<CustomerTakeAwayAction, CustomerAlwaysTakeAwayAction>(node);
  BuildCategory<CustomerLookAroundAction>(node);
  BuildCategory<CustomerMoveToFacilityAction>(node);
  BuildCategory<CustomerHappyAction>(node);
}

Customer& BuildCustomer(Node& parent) {
  Node& node = parent.AddChild("Customer");
  auto& customer = node.Add<Customer>();
  node.Add<CustomerStateMgr>();
  node.Add<CustomerMoveMgr>();

  // Must come before the bag and the cup, which are attached to the body that it makes.
  auto& figure = BuildFigure<CustomerAnimMgr>(node);
  figure.takeAwayDisplayObj = &BuildCarried(figure, "Bag", "places/take_away_bag");
  figure.coffeeObj = &BuildCarried(figure, "Cup", "places/take_away_cup");

  Node& emotions = node.AddChild("Emotions");
  emotions.Add<CustomerEmotionMgr>().customerEmotions = {&BuildAngry(emotions),
                                                         &BuildHappy(emotions)};

  Node& behaviours = node.AddChild("Behaviours");
  // Shares its node with the behaviours, where its InitMgr searches for them.
  behaviours.Add<CustomerBehaviourMgr>();
  behaviours.Add<CustomerBakeryBehaviour>();
  behaviours.Add<CustomerGardenBehaviour>();

  BuildActions(node);
  return customer;
}

}  // namespace

void BuildCustomers(Node& scene) {
  Node& node = scene.AddChild("CustomerMgr");
  node.Add<CustomerMgr>().poolingCustomers = {node, BuildCustomer};
}
