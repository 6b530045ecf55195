#pragma once

#include <map>

#include "engine/base/signal.h"
#include "engine/scene/scene_singleton.h"

enum class ListenerType {
  get_gold,
  invited,
  take_order,
  watched_ad,
  purchase_interior_effect,
  add_ticket
};

/// The bakery scene's event bus: gameplay raises an event, and screens that care redraw.
class ListenerMgr : public SceneSingleton<ListenerMgr> {
 public:
  /// An owner has one callback for each kind, which dies with it.
  void AddListener(ListenerType type, const Trackable& owner, Action callback);
  void RemoveListener(ListenerType type, const Trackable& owner);
  void InvokeListener(ListenerType type);

 private:
  std::map<ListenerType, Signal<>> listenerList;
};

/// Short for the scene's `ListenerMgr::InvokeListener`. Does nothing in a scene without one.
void RaiseEvent(ListenerType type);
