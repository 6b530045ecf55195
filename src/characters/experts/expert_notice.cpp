/*
 * Fills the banner for one fired skill with the expert's picture, name, effect text and detail
 * lines at the player's current level. ExpertMgr shows notices in turn and hides each when its
 * time is up; the close button hides the banner sooner.
 */
#include "characters/experts/expert_notice.h"

#include "characters/effect_detail_panel.h"
#include "characters/experts/expert_catalogue.h"
#include "characters/experts/expert_info.h"
#include "core/player/user_expert_loader.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

void ExpertEffectExecuteNoticeCanvas::ShowEffectNotice(ExpertInfo& info) {
  ActiveCanvas(true);
  img->SetSprite(info.expertData->thum);
  nameText->SetText(Localized(info.expertData->key + "_name"));
  infoText->SetText(info.GetActiveEffectInfo());
  ShowEffectDetails(expertDetailInfoPanels,
                    info.GetEffectDetail(info.userExpertState->lv, /*ableToLvUp=*/false));
}

void ExpertEffectExecuteNoticeCanvas::OnClickedClose() {
  PlayClick();
  ActiveCanvas(false);
}
