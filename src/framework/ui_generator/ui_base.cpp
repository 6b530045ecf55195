/*
 * Keeps a plain pointer to the mounted script without owning it. Each script unmounts itself on
 * destruction, so the pointer does not outlive it.
 */
#include "framework/ui_generator/ui_base.h"

#include "engine/base/log.h"
#include "engine/scene/singleton.h"

namespace Quillbark::UIv2 {
namespace {

struct Mount : Singleton<Mount> {
  IClickEventable* _mountedScript = nullptr;
};

}  // namespace

IClickEventable::~IClickEventable() { AssignHelper::UnmountUI(this); }

bool AssignHelper::MountUI(IClickEventable* script) {
  if (!script) {
    Log::Error(
        "[Quillbark.UIv2.AssignHelper.MountUI] UI 가 null 이거나 gameobject 가 null 입니다.");
    return false;
  }
  Mount::Instance()._mountedScript = script;
  return true;
}

void AssignHelper::UnmountUI(const IClickEventable* script) {
  if (script && script == MountedScript()) Mount::Instance()._mountedScript = nullptr;
}

IClickEventable* AssignHelper::MountedScript() {
  // Script destructors come through here too, so a missing runtime or Mount just means that
  // nothing is mounted.
  const Mount* mount = Runtime::Find() ? Mount::Find() : nullptr;
  return mount ? mount->_mountedScript : nullptr;
}

}  // namespace Quillbark::UIv2
