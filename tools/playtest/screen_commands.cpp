// The commands that look at the screen.

#include <fmt/ranges.h>

#include "engine/base/json.h"
#include "engine/graphics/screen.h"
#include "engine/scene/node.h"
#include "engine/text/rich_text.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_queries.h"
#include "playtest/command.h"
#include "playtest/hand.h"

namespace playtest {
namespace {

constexpr double kDefaultPatienceSec = 60;

// Runs the game until the condition holds. On a timeout "until Shop 5" fails with "Shop did not
// show within 5 s". An error logged meanwhile also ends the wait, unless the session allows
// errors.
void Await(Session& session, const Arguments& arguments, std::string_view what,
           const std::function<bool()>& condition) {
  const double seconds = arguments.Has(1) ? arguments.Seconds(1) : kDefaultPatienceSec;
  if (session.RunUntil(condition, seconds)) return;
  throw Failure("{} did not {} within {} s", arguments.Word(0), what, seconds);
}

// Writes one line per item: the kind padded to seven places, the path, then x, y, width and height
// without decimals.
void Print(std::ostream& output, std::string_view kind, const VisibleUi& item) {
  output << fmt::format("{:<7} {} [{:.0f} {:.0f} {:.0f} {:.0f}]", kind, item.node->Path(),
                        item.rect.x, item.rect.y, item.rect.width, item.rect.height);
  // Dumped as JSON, so quotes and line breaks in the text are escaped and the item stays on one
  // line.
  if (!item.text.empty()) output << ' ' << Json(item.text).Dump();
  const Label* label = item.node->Get<Label>();
  output << (label && label->Overflows() ? " OVERFLOWS\n" : "\n");
}

const Command kUntil("until NAME [SECONDS]", [](Session& session, const Arguments& arguments) {
  Await(session, arguments, "show", [&] { return !FindShown(arguments.Word(0)).empty(); });
});

// The condition is tested before the first frame, so this succeeds at once if nothing of that name
// is shown, even if it never was.
const Command kUntilNo("until-no NAME [SECONDS]", [](Session& session, const Arguments& arguments) {
  Await(session, arguments, "go", [&] { return FindShown(arguments.Word(0)).empty(); });
});

// Asks for more than until does: there must be a point at which a tap would reach the node.
const Command kUntilTappable("until-tappable NAME [SECONDS]",
                             [](Session& session, const Arguments& arguments) {
                               Await(session, arguments, "come within reach",
                                     [&] { return ReachablePoint(arguments.Word(0)).has_value(); });
                             });

// Without TEXT it is enough that the node is shown. With it, one matching label under any node of
// that name will do.
const Command kExpect("expect NAME [TEXT]", [](Session&, const Arguments& arguments) {
  const std::vector<Node*> nodes = FindShown(arguments.Word(0));
  if (nodes.empty()) throw Failure("{} is not shown", arguments.Word(0));
  if (!arguments.Has(1)) return;

  const std::string& expected = arguments.Word(1);
  std::vector<std::string> texts;
  for (const Node* node : nodes) {
    for (const Label* label : node->FindAllInChildren<Label>()) {
      // Either the raw text with its markup or the plain text without it may match.
      if (label->Text() == expected || RichText::Parse(label->Text()).plain == expected) return;
      // Kept for the failure message, which lists every text that was found instead.
      texts.push_back(label->Text());
    }
  }
  throw Failure("{} says \"{}\", not \"{}\"", arguments.Word(0),
                fmt::format("{}", fmt::join(texts, "\", \"")), expected);
});

const Command kExpectNo("expect-no NAME", [](Session&, const Arguments& arguments) {
  const std::vector<Node*> nodes = FindShown(arguments.Word(0));
  if (!nodes.empty()) throw Failure("{} is shown", nodes.front()->Path());
});

// Lists the tappable items first, marking those that a tap cannot reach as blocked, then the
// labels.
const Command kUi("ui", [](Session& session, const Arguments&) {
  for (const VisibleUi& item : VisibleTappables()) {
    Print(*session.output, item.reachable ? "tap" : "blocked", item);
  }
  for (const VisibleUi& item : VisibleLabels()) Print(*session.output, "label", item);
});

const Command kShot("shot FILE.png", [](Session&, const Arguments& arguments) {
  // Made absolute first, so that even a bare a.png has a parent folder to create.
  const std::filesystem::path file = std::filesystem::absolute(arguments.Word(0));
  std::filesystem::create_directories(file.parent_path());
  if (!Screen::ReadPixels().SavePng(file)) throw Failure("{} could not be saved", file.string());
});

}  // namespace
}  // namespace playtest
