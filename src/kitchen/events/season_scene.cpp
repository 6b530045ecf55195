/*
 * Sets up the seasonal decorations of the bakery and the garden. BuildSeasonScenery walks a fixed
 * table, takes the dates of each season from the event catalogue and lets BuildProp make a sprite
 * with a SeasonObject. Props are built whatever the date, since the SeasonObject decides whether
 * they show.
 */
#include "characters/figure_view.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "kitchen/events/season_scenery.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "kitchen/events/thema_event_view.h"
#include "world/areas/area_scene.h"

namespace {

enum class Stand { overhead, byTheLane };

struct Prop {
  ThemaEventType season;
  const char* name;
  Stand stand;
  Vec2 inBakery;
  std::optional<Vec2> inGarden;
};

using enum ThemaEventType;
// A prop without a garden position, such as christmas_roof_snow, stands in the bakery alone.
constexpr Prop kProps[] = {
    {e_halloween, "halloween_garland", Stand::overhead, {0, 6.9f}, Vec2(0, 5.05f)},
    {e_halloween, "halloween_pumpkins", Stand::byTheLane, {2.7f, -5.6f}, Vec2(4.4f, -5.6f)},
    {e_halloween, "halloween_ghost", Stand::byTheLane, {-4, -5.3f}, Vec2(-4, -5.6f)},
    {e_christmas, "christmas_roof_snow", Stand::overhead, {0, 8.45f}, std::nullopt},
    {e_christmas, "christmas_garland", Stand::overhead, {0, 6.9f}, Vec2(0, 5.05f)},
    {e_christmas, "christmas_snowman", Stand::byTheLane, {2.7f, -5.6f}, Vec2(4.4f, -5.6f)},
    {e_christmas, "christmas_gifts", Stand::byTheLane, {-4, -5.3f}, Vec2(-4, -5.6f)},
};

/// Over the wall and the lawn.
constexpr int kOverheadOrder = 3;

// Returns the new object so that the caller can add conditions beyond the dates.
SeasonObject& BuildProp(AreaType area, const Prop& prop, Vec2 position,
                        const ThemaEventData& event) {
  const bool overhead = prop.stand == Stand::overhead;
  SpriteRenderer& picture =
      AddSprite(AreaRoot(area), prop.name, std::string("places/") + prop.name, position,
                overhead ? SortingLayer::ground : SortingLayer::under_object,
                overhead ? kOverheadOrder : kLaneSideOrder);
  auto& object = picture.GetNode().Add<SeasonObject>();
  // The event's dates become the prop's single season.
  object.seasonInfos = {{event.startDate, event.endDate, event.annually}};
  return object;
}

}  // namespace

void BuildSeasonScenery() {
  for (const Prop& prop : kProps) {
    const ThemaEventData* event = ThemaEventLoader::Instance().GetThemaEventData(prop.season);
    // Without a catalogue row there are no dates to show the prop by, so it is not built.
    if (!event) continue;
    BuildProp(AreaType::bakery, prop, prop.inBakery, *event);
    if (!prop.inGarden) continue;
    SeasonObject& inGarden = BuildProp(AreaType::garden, prop, *prop.inGarden, *event);
    // Only the garden's copies wait for ownership; those in the bakery keep the default and depend
    // on the season alone.
    inGarden.checkFacilityOwn = true;
    inGarden.facilityType = FacilityType::garden;
  }
}
