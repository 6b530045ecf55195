/*
 * Ties the management screen to the events that concern it. Awake prepares the canvas, then has it
 * redrawn on a language change and on purchase_interior_effect; the HUD button opens it through
 * the singleton and reports the visit to analytics.
 */
#include "shop/interiors/interior_mgr.h"

#include "core/events/listener_mgr.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "services/analytics/analytics.h"
#include "shop/interiors/interior_canvas.h"

void InteriorMgr::Awake() {
  // The canvas is prepared before either listener is registered, so neither callback can reach it
  // unprepared.
  interiorCanvas->InitCanvas();
  TextLoader::Instance().AddLanguageChange(*this, [this] { UpdateGame(); });
  // The shop can be opened over this screen, and may have changed what stands in the slots.
  ListenerMgr::Instance()->AddListener(ListenerType::purchase_interior_effect, *this,
                                       [this] { UpdateGame(); });
}

void InteriorMgr::StartGame() { interiorCanvas->StartGame(); }

void InteriorMgr::UpdateGame() { interiorCanvas->UpdateCanvas(); }

void InteriorMgr::OpenInterior() { interiorCanvas->OpenCanvas(); }

void InteriorOpenBtn::OnClickedBtn() {
  PlayClick();
  InteriorMgr::Instance()->OpenInterior();
  AnalyticsSender::CustomEvent().Send("visit_manageshop");
}
