#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "playtest/session.h"

class Node;

// A player's eyes and hand, for commands to build on. Points are logical screen pixels.
namespace playtest {

/// The shown nodes whose path ends in `name`, in tree order. "Row@2" is the second "Row" alone.
std::vector<Node*> FindShown(std::string_view name);

/// Where a tap would get to this node now; nothing when it is covered or off the screen.
std::optional<Vec2> ReachablePoint(const Node& node);
/// The same for the first shown node of that name that can be reached.
std::optional<Vec2> ReachablePoint(std::string_view name);
/// The same, failing with the reason when there is none.
Vec2 RequireReachable(std::string_view name);

// These send real input events and run the frames that they take.
void TapAt(Session& session, Vec2 point);
void Tap(Session& session, std::string_view name);
/// Comes to rest before lifting, unless it is a fling.
void Drag(Session& session, Vec2 from, Vec2 offset, bool fling = false);

}  // namespace playtest
