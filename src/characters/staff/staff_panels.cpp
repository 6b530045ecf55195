/*
 * Turns the state of waiters and experts into sprites, colours and text for the parts their
 * screens share. Nothing here decides that state: callers and derived classes pass it in, and call
 * again whenever it changes.
 */
#include "characters/staff/staff_panels.h"

#include "characters/employees/employee_catalogue.h"
#include "characters/experts/expert_catalogue.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// A grade the catalogue does not know hides the badge and leaves the card's background as it was.
void StaffPortrait::Show(const EmployeeData& waiter) {
  const auto* grade = EmployeeLoader::Instance().GetEmployeeGradeTypeInfo(waiter.gradeType);
  thumImg->SetSprite(waiter.thum);
  badgeImg->SetActive(grade != nullptr);
  if (!grade) return;
  bgImg->SetSprite(grade->bgSprite);
  badgeImg->SetSprite(grade->thumSprite);
}

// The background tells how the expert is acquired and the badge tells its skill. The two lookups
// are independent, so one may fail without affecting the other.
void StaffPortrait::Show(const ExpertData& expert) {
  const ExpertLoader& catalogue = ExpertLoader::Instance();
  thumImg->SetSprite(expert.thum);
  if (const auto* source = catalogue.GetAcquisitionInfo(expert.acquisitionType)) {
    bgImg->SetSprite(source->bgSprite);
  }
  const ExpertTypeInfo* skill = catalogue.GetExpertTypeInfo(expert.expertType);
  badgeImg->SetActive(skill != nullptr);
  if (skill) badgeImg->SetSprite(skill->sprite);
}

// Tints only the picture, not the card or the badge. White restores it, so a reused portrait needs
// this call both ways.
void StaffPortrait::SetDarkened(bool darkened) {
  thumImg->color = darkened ? darkTint : Color::White();
}

void DutyBtn::ShowDuty(bool onDuty) {
  btnBgImg->SetSprite(onDuty ? setUpSprite : unsetUpSprite);
  stateText->SetText(Localized(onDuty ? "word_hiring" : "word_own"));
  usingCheckObj->SetActive(onDuty);
}

// Sets the flag and the face but does not block taps; `OnClickedBtn` has to test the flag itself.
void StaffLvUpBtn::SetAbleToLvUp(bool able) {
  ableToLvUp = able;
  btnImg->SetSprite(able ? activeSprite : inactiveSprite);
}

void StaffLevelPanel::ShowProgress(int have, int need) {
  stateText->SetText(Format("{0}/{1}", have, need));
  // The casts keep the fraction: 3 of 4 fills 0.75, where whole numbers would give 0. A need of
  // zero counts as full and avoids dividing by it.
  barImg->SetFillAmount(need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1);
}

void StaffLevelPanel::ShowMax() {
  stateText->SetText("MAX");
  barImg->SetFillAmount(1);
}
