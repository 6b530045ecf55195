/*
 * Queues announcements of new things and shows them one at a time on a shared canvas. The
 * OpenUnlock overloads turn a record into a picture, a text and an end action; Request then queues
 * that, and ShowUnlock moves the front entry to the canvas if nothing is on screen. Closing the
 * canvas calls back into EndCallback, which brings on the next entry. The showing flag keeps the
 * queue and the canvas in step.
 */
#include "progression/unlocks/unlock_mgr.h"

#include "characters/customers/customer_catalogue.h"
#include "characters/experts/expert_catalogue.h"
#include "characters/rude/rude_customer_catalogue.h"
#include "characters/special/special_customer_catalogue.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "engine/graphics/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "shop/set_packages/set_package_catalogue.h"
#include "world/facilities/facility_catalogue.h"

namespace {

void Drop(const UnlockStackData& data) {
  if (data.unlockType == UnlockType::facility) data.endCallback();
}

}  // namespace

void UnlockBasePanel::SetData(const Sprite& sprite, const std::string& text) {
  // An empty sprite hides the image, so an announcement without a picture leaves no blank box.
  thumImg->SetSprite(sprite).SetActive(static_cast<bool>(sprite));
  nameText->SetText(text);
}

void UnlockChairPanel::ActivePanel(bool active) {
  SetActive(active);
  if (active) effect->Play();
}

void UnlockChairPanel::SetData(const Sprite&, const std::string& text) { nameText->SetText(text); }

void UnlockCanvas::InitCanvas() {
  for (UnlockBasePanel* panel : unlockBasePanels) panel->ActivePanel(false);
  ActiveCanvas(false);
}

void UnlockCanvas::OpenUnlock(UnlockStackData data, Action onClose) {
  ActiveCanvas(true);
  closeCallback = std::move(onClose);
  unlockStackData = std::move(data);
  for (UnlockBasePanel* panel : unlockBasePanels) {
    // Every panel is switched, which also hides the one left from the previous announcement. Each
    // kind needs a panel in the list, or curBasePanel would not be moved to it.
    const bool chosen = panel->unlockType == unlockStackData.unlockType;
    panel->ActivePanel(chosen);
    if (chosen) curBasePanel = panel;
  }
  curBasePanel->SetData(unlockStackData.thum, unlockStackData.txt);
}

void UnlockCanvas::ClickedClose() {
  PlayClick();
  ActiveCanvas(false);
  // Taken first, because closing brings on the next announcement.
  const Action endAction = unlockStackData.endCallback.Take();
  // With A on screen and B waiting, this shows B before A's end action runs. Whatever that action
  // announces therefore queues behind B.
  closeCallback();
  endAction();
}

template <class Row>
void UnlockMgr::Request(UnlockType type, const Row* row, Action endAction) {
  // The text key is built from the row's key: "apple" looks up "apple_name". A null row ends here,
  // before the queue.
  if (row) Request({type, row->thum, Localized(fmt::format("{}_name", row->key)), endAction});
}

void UnlockMgr::OpenUnlock(const MenuData* menu, Action endAction) {
  Request(UnlockType::menu, menu, endAction);
}

void UnlockMgr::OpenUnlock(const RecipeData* recipe, Action endAction) {
  if (!recipe) return;
  // The recipe's picture is the one that a recipe reward shows, which is why this overload does
  // not use the template.
  const Sprite picture = RewardData{RewardType::recipe, recipe->key}.GetThumSprite();
  Request({UnlockType::recipe, picture, Localized(recipe->key + "_name"), endAction});
}

void UnlockMgr::OpenUnlock(const CustomerData* customer, Action endAction) {
  Request(UnlockType::customer, customer, endAction);
}

void UnlockMgr::OpenUnlock(const RudeCustomerData* rude, Action endAction) {
  Request(UnlockType::rude_customer, rude, endAction);
}

void UnlockMgr::OpenUnlock(const SpecialCustomerData* special, Action endAction) {
  Request(UnlockType::special_customer, special, endAction);
}

void UnlockMgr::OpenUnlock(const ExpertData* expert, Action endAction) {
  Request(UnlockType::expert, expert, endAction);
}

void UnlockMgr::OpenUnlock(const SetPackageData* set, Action endAction) {
  Request(UnlockType::set_package, set, endAction);
}

void UnlockMgr::OpenUnlock(InteriorPlaceType chairPlace, Action endAction) {
  const std::string text = Format(Localized("message_chair_unlock"), Localized(NameOf(chairPlace)));
  Request({UnlockType::chair, {}, text, endAction});
}

void UnlockMgr::OpenUnlock(FacilityType facility, Action endAction) {
  if (const FacilityInfo* info = FacilityLoader::Instance().GetFacilityInfo(facility)) {
    Request({UnlockType::facility, info->thum, Localized(NameOf(facility)), endAction});
  }
}

void UnlockMgr::OpenUnlockRegular(const CustomerData* customer, Action endAction) {
  Request(UnlockType::regular, customer, endAction);
}

void UnlockMgr::OpenTheramEvent(const ThemaEventData* event, Action endAction) {
  // Both picture and text stay empty, so the image is hidden and the name is blank.
  if (event) Request({UnlockType::thema_event, {}, {}, endAction});
}

void UnlockMgr::Request(UnlockStackData data) {
  // Tested when the request arrives, not when it is shown: entries already queued are kept if a
  // tutorial starts later.
  if (IsTutorialing()) return Drop(data);
  unlockStackDatas.push_back(std::move(data));
  ShowUnlock();
}

void UnlockMgr::ShowUnlock() {
  if (unlockStackDatas.empty() || showing) return;
  PlaySound(SoundEffectName::unlocked);
  // Set before the canvas opens, so that a request made from here on is queued and does not
  // replace this one.
  showing = true;
  unlockCanvas->OpenUnlock(std::move(unlockStackDatas.front()), [this] { EndCallback(); });
  unlockStackDatas.pop_front();
}

void UnlockMgr::EndCallback() {
  // Must be cleared first, or ShowUnlock would return at once and the queue would stall.
  showing = false;
  ShowUnlock();
}

void UnlockMgr::CloseCanvas() {
  // Still `showing`, so that what a facility's rewards announce waits with the rest.
  if (showing) Drop(std::exchange(unlockCanvas->unlockStackData, {}));
  // The canvas is hidden without its close callback, so EndCallback does not run and the queue is
  // not advanced. The exchange above has left an empty record, so the dropped end action cannot
  // run a second time.
  unlockCanvas->ActiveCanvas(false);
  showing = false;
}
