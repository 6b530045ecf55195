#include "engine/scene/node.h"
#include "engine/ui/ui_queries.h"
#include "playtest/autoplay/player.h"

namespace playtest {
namespace {

/// The buttons that close a window without agreeing to anything, the safest first.
constexpr std::string_view kWaysOut[] = {"CloseBtn", "NoBtn", "OkBtn", "Backdrop"};

const Habit kCloseWindows("close windows", Priority::dismiss, [](Player& player) {
  const std::vector<VisibleUi> tappables = VisibleTappables();
  for (const std::string_view name : kWaysOut) {
    for (const VisibleUi& item : tappables) {
      if (item.node->Name() == name && player.Tap(*item.node)) return true;
    }
  }
  return false;
});

}  // namespace
}  // namespace playtest
