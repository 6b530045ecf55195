/*
 * Shows one catalogue set in a window tinted with the set's own colours. Opening stores the set,
 * shows the window and fills it; later updates refill it from the same set, so that the owned
 * count and the offer to buy the whole set stay current. The shop's panel adds that offer to the
 * shared filling step.
 */
#include "shop/set_packages/set_package_panel.h"

#include "core/player/user_set_package_loader.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shop/screen/shop_mgr.h"
#include "shop/set_packages/set_element_panel.h"
#include "shop/set_packages/set_package_catalogue.h"
#include "shop/set_packages/set_perk_panels.h"
#include "shop/set_packages/set_purchase_btn.h"

std::string OwnCountText(const SetPackageData& set) {
  return fmt::format("({}/{})", UserSetPackageLoader::Instance().GetOwnElementCount(set.key),
                     set.setElementDatas.size());
}

void ApplyOutlineTheme(Label& label, const SetPackageData& set) {
  // Starting from the label's present style keeps its size and alignment, as only the two colours
  // are replaced.
  TextStyle style = label.Style();
  style.color = set.themeMeterial;
  style.outlineColor = set.themeOutlineMeterial;
  label.SetStyle(style);
}

void ShopSetPackageCanvas::OpenSetPackage(SetPackageKey key) {
  setPackageData = SetPackageLoader::Instance().GetSetPackageData(key);
  // An unknown key gives null and hides the window, even if it showed another set. This comes
  // before the update, which skips a hidden window.
  ActivePanel(setPackageData != nullptr);
  UpdatePanel();
}

void ShopSetPackageCanvas::UpdatePanel() {
  if (IsShown() && setPackageData) SetSetPackageData(*setPackageData);
}

void ShopSetPackageCanvas::SetSetPackageData(const SetPackageData& set) {
  bgImg->SetSprite(set.shopBgThum);
  for (Image* ground : infoBgImg) ground->color = set.infoBgColor;
  for (Label* label : themeOutlineTexts) ApplyOutlineTheme(*label, set);
  titleText->SetText(Localized(NameOf(set.key) + "_name"));
  ownCountText->SetText(OwnCountText(set));
  benefitPanel->SetSetPackageData(set);
  rewardPanel->SetSetPackageData(set);
  elementMainPanel->SetSetPackageData(set);
}

void ShopSetPackageCanvas::OnClickedClose() {
  PlayClick();
  ActivePanel(false);
}

void SetPackagePanel::OnClickedClose() {
  ShopSetPackageCanvas::OnClickedClose();
  ShopMgr::Instance()->UpdateMgr();
}

void SetPackagePanel::SetSetPackageData(const SetPackageData& set) {
  ShopSetPackageCanvas::SetSetPackageData(set);
  // The button must take the set first, because IsOnSale answers for the product it last looked
  // up.
  purchaseBtn->SetSetPackageData(set);
  purchsePanelObj->SetActive(purchaseBtn->IsOnSale() &&
                             !UserSetPackageLoader::Instance().CheckOwnAllElement(set.key));
}
