#pragma once

#include "engine/scene/scene_singleton.h"

class InteriorInfoCanvas;
class InteriorSimpleInfoCanavs;
struct InteriorPlaceData;
struct InteriorProductData;

/// Owns the two screens that show a piece of furniture: a slot's offers, and one offer alone.
class InteriorInfoMgr : public SceneSingleton<InteriorInfoMgr> {
 public:
  /// Without an offer it selects what stands in the slot, or else the slot's first offer.
  void OpenInteriorInfo(const InteriorPlaceData& place, const InteriorProductData* offer = nullptr);
  /// Selects another offer in the open screen.
  void SetInteriorProductData(const InteriorProductData& offer);
  void UpdateGame();
  void OpenInteriorSimple(const InteriorProductData& offer);

  InteriorInfoCanvas* interiorInfoCanvas = nullptr;
  InteriorSimpleInfoCanavs* interiorSimpleInfoCanavs = nullptr;

 private:
  void Awake() override;
};
