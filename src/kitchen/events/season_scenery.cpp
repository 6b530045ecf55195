/*
 * Ties nodes to the calendar. SeasonObject switches its node on or off and SeasonSprite picks a
 * picture once, both by asking SeasonInfo, which leaves the dates to TimeMgr.
 */
#include "kitchen/events/season_scenery.h"

#include <algorithm>

#include "core/player/user_facility_loader.h"
#include "core/time/time_mgr.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"

bool SeasonInfo::CheckSeason() const {
  return TimeMgr::Instance().CheckSeason(startDate, endDate, annually);
}

void SeasonObject::UpdateObj() {
  const bool allowed =
      !checkFacilityOwn || UserFacilityLoader::Instance().CheckActiveFacility(facilityType);
  // The facility check outranks defaultActive. Without defaultActive, an empty list of seasons
  // keeps the node hidden.
  SetActive(allowed &&
            (defaultActive || std::ranges::any_of(seasonInfos, &SeasonInfo::CheckSeason)));
}

void SeasonSprite::Start() {
  const auto season = std::ranges::find_if(seasonInfos, &SeasonInfo::CheckSeason);
  GetNode().GetOrAdd<SpriteRenderer>().sprite =
      season == seasonInfos.end() ? defaultSprite : season->sprite;
}
