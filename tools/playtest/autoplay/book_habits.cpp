/*
 * Opens the customer book when somebody can become a regular, and registers the first such
 * customer in the catalogue.
 */
#include "characters/customers/customer_catalogue.h"
#include "core/player/user_customer_loader.h"
#include "playtest/autoplay/player.h"

namespace playtest {
namespace {

constexpr double kBookEverySec = 10;
constexpr double kWindowOpensSec = 0.3;

const CustomerData* FindRegularToBe() {
  for (const CustomerData& kind : CustomerLoader::Instance().GetCustomerDatas()) {
    const UserCustomerState* state = UserCustomerLoader::Instance().GetUserCustomerState(kind.key);
    if (state->own && state->CheckAbleToRegular()) return &kind;
  }
  return nullptr;
}

const Habit kRegisterRegular("register a regular", Priority::errand, [](Player& player) {
  const CustomerData* kind = FindRegularToBe();
  // The search comes first, so the ten seconds start only when somebody is ready.
  if (!kind || !player.Every(kBookEverySec, "book") || !player.Tap("BookBtn")) return false;
  const std::string entry = "Entry_" + kind->key;
  player.Wait(kWindowOpensSec);
  player.ScrollTo(entry);
  if (player.TapSoon(entry)) player.TapSoon("RegisterBtn");
  // The book is open by now, so this counts as acting even if registering failed.
  return true;
});

}  // namespace
}  // namespace playtest
