/*
 * Keeps one signal for each event type, made by the map when that type is first used, and ties
 * each callback to an owner for removal.
 */
#include "core/events/listener_mgr.h"

void ListenerMgr::AddListener(ListenerType type, const Trackable& owner, Action callback) {
  listenerList[type].Connect(owner, std::move(callback));
}

void ListenerMgr::RemoveListener(ListenerType type, const Trackable& owner) {
  listenerList[type].Disconnect(owner);
}

void ListenerMgr::InvokeListener(ListenerType type) { listenerList[type].Emit(); }

void RaiseEvent(ListenerType type) {
  if (ListenerMgr* bus = ListenerMgr::Instance()) bus->InvokeListener(type);
}
