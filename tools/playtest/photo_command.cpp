/*
 * Adds a script command that requests a photo of every customer who is having a meal, and repeats
 * this before each frame until the photo manager has a current customer. It fails outside the
 * bakery scene or after 120 seconds of game time.
 */
#include "characters/customers/customer.h"
#include "characters/customers/customer_mgr.h"
#include "playtest/command.h"
#include "playtest/session.h"
#include "services/photos/capture_mgr.h"

namespace playtest {

namespace {

constexpr double kLongestWaitSec = 120;

const Command kOfferPhoto("offer-photo", [](Session& session, const Arguments&) {
  CaptureMgr* photos = CaptureMgr::Instance();
  if (!photos) throw Failure("there are no photos outside the bakery scene");
  const auto offered = [photos] {
    for (Customer* customer : CustomerMgr::Instance()->curCustomers) {
      if (customer->customerState == CustomerState::havingMeal) photos->RequestCapture(*customer);
    }
    return photos->curCustomer != nullptr;
  };
  if (!session.RunUntil(offered, kLongestWaitSec)) throw Failure("nobody had a meal");
});

}  // namespace

}  // namespace playtest
