/*
 * Builds the node tree of the quest window and stores in the components the pointers that they
 * work with at run time. The manager is made first, because the builders hang their screens on it.
 * Each page gets one row for each entry of its table while the scene is built, but the rows are
 * bound to the player's records only later, in StartGame. The main HUD must exist by then, since
 * the button that opens the window is placed on it.
 */
#include "progression/quests/quests_view.h"

#include "core/events/red_dot_mgr.h"
#include "core/hud/game_screen_view.h"
#include "core/hud/hud_layout.h"
#include "core/hud/main_ui.h"
#include "progression/achievements/achievement_catalogue.h"
#include "progression/achievements/achievement_page.h"
#include "progression/quests/daily_quest_catalogue.h"
#include "progression/quests/daily_quest_page.h"
#include "progression/quests/quest_mgr.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

constexpr float kRowHeight = 196;
// The tabs are 104 high, which leaves a gap of 20 above the pages.
constexpr float kPageTop = 124;
// Shared by the claim button and the check mark of a cleared row, so that the mark appears just
// where the button was.
const Spot kRowButton = At(Anchor::right, {-16, 0}, {232, 144});

QuestClearBtn& BuildClearBtn(QuestRowPanel& row) {
  // The tap goes to the row and not to the button component, because claiming is up to the row's
  // subclass. The members of `look` refer to parts of the scene, so the pointers taken from them
  // below outlive it.
  const Btn look = TextButton(row.GetNode(), "ClaimBtn", kRowButton, Tone::grey)
                       .Calls(row, &QuestRowPanel::OnClickedClearBtn);
  // Label and prize share the button's height of 144: the label takes 46 + 22 = 68 from the
  // bottom, the prize 16 + 60 = 76 from the top. Changing one means changing the other.
  look.label.SetStyle(kCaption).RectTr().Dock(Edge::bottom, 46, {12, 0, 12, 22});
  const Amount prize =
      IconAmount(look.node, "Reward", At(Anchor::top, {0, -16}, {208, 60}), {}, Outlined(38));
  auto& button = look.node.Add<QuestClearBtn>();
  button.clearBgImg = &look.face;
  button.stateText = &look.label;
  button.rewardImg = &prize.icon;
  button.rewardText = &prize.text;
  button.progressBgSprite = Face(Tone::grey);
  button.clearBgSprite = Face(Tone::green);
  return button;
}

// Hands the row back as its own type, so that the pages can keep it in their typed fields and
// lists.
template <class Panel>
Panel& FillRow(Panel& row) {
  Node& node = row.GetNode();
  row.iconImg = &Picture(node, "Icon", At(Anchor::left, {16, 0}, {116, 116}), "icons/gift");
  // The icon ends at 16 + 116 = 132 from the left and the button starts 16 + 232 = 248 from the
  // right. Left insets of 150 and right insets of 258 or more keep the texts and the bar clear of
  // both.
  row.titleText = &Text(node, "Title", Dock(Edge::top, 52, {150, 12, 262, 0}), Left(Inked(36)));
  row.subText = &Text(node, "Goal", Fill({150, 56, 258, 58}), Left(Inked(28, kFadedInk)));
  const Bar bar = ProgressBar(node, "Progress", Dock(Edge::bottom, 44, {150, 0, 270, 16}));
  row.progressBarImg = &bar.fill;
  row.valueStateText = &bar.text;
  row.clearBtn = &BuildClearBtn(row);

  // Spans the whole row in a see-through tint, so a cleared quest can still be read. ShowProgress
  // switches it on and the button off together.
  row.clearedPanel = &Inset(node, "Done", Fill(), Color::Hex(0xFFF6E5, 0.55f));
  Picture(Box(*row.clearedPanel, "Mark", kRowButton), "Check", Square(104), "icons/check");
  return row;
}

/// A list with one row for each of the table's.
template <class Panel, class Data>
std::vector<Panel*> BuildList(QuestCategoryPanel& page, float top, const std::vector<Data>& table) {
  Node& list = ScrollList(page.GetNode(), "List", Fill({0, top, 0, 0}), 4).content;
  std::vector<Panel*> rows;
  for (const Data& data : table) {
    Node& node = Box(list, data.key, Size(0, kRowHeight));
    rows.push_back(&FillRow(node.Add<Panel>(data)));
    // The last row gets a line as well, so there are as many lines as rows, one more than
    // QuestCategoryPanel::Arrange can place. It hides the spare one.
    Node& line = Box(list, "Line", Size(0, 4));
    line.Add<Image>(kSand);
    page.divisionLines.push_back(&line);
  }
  return rows;
}

QuestCategoryPanel& BuildDailyPage(Node& node) {
  auto& page = node.Add<QuestDailyCategoryPanel>();
  // Stands outside the list, so it stays put while the quests scroll. The list starts below it, at
  // 196 + 8 = 204.
  Node& allClear = Inset(node, "AllClear", Dock(Edge::top, kRowHeight, {8, 0}));
  page.allClearPanel = &FillRow(allClear.Add<QuestDailiyAllClearPanel>());
  page.dailyQuestPanels = BuildList<QuestDailyQuestPanel>(
      page, kRowHeight + 8, DailyQuestLoader::Instance().GetDailyQuestDatas());
  return page;
}

QuestCategoryPanel& BuildAchievementPage(Node& node) {
  auto& page = node.Add<QuestAchievementCategoryPanel>();
  page.questAchievementPanels = BuildList<QuestAchievementPanel>(
      page, 0, AchievementLoader::Instance().GetAchievementDatas());
  return page;
}

QuestCategoryBtn& BuildTab(Node& tabs, std::string name, std::string key, QuestCategory category,
                           RedDotCategory badge) {
  const Tab look = TabButton(tabs, std::move(name), std::move(key));
  auto& tab = look.node.Add<QuestCategoryBtn>(category);
  tab.selectedObj = &look.selected;
  look.button.OnTap([&tab] { tab.Clicked(); });
  // Must be the badge that QuestCategoryBtn::Clicked puts out for this category.
  BuildRedDot(look.node, badge);
  return tab;
}

}  // namespace

void BuildQuestWindow(Node& scene, QuestMgr& mgr) {
  auto& canvas = BuildGameScreen<QuestCanvas>(scene, "QuestCanvas", Layer::screen);
  Node& screen = canvas.GetNode();
  mgr.questCanvas = &canvas;
  const Frame frame = Sheet(screen, "word_quests").ClosedBy(canvas, &QuestCanvas::CloseQuest);

  Node& tabs = Row(frame.body, "Tabs", Dock(Edge::top, 104), 16);
  // A braced list is evaluated from left to right, so the daily tab is made first.
  canvas.categoryBtns = {&BuildTab(tabs, "DailyTab", "word_daily_quests", QuestCategory::daily,
                                   RedDotCategory::quest_daily),
                         &BuildTab(tabs, "AchievementTab", "word_achievements",
                                   QuestCategory::achievement, RedDotCategory::quest_achievement)};
  const Spot page = Fill({0, kPageTop, 0, 0});
  canvas.categoryPanels = {&BuildDailyPage(Box(frame.body, "Daily", page)),
                           &BuildAchievementPage(Box(frame.body, "Achievements", page))};

  Node& mainHud = MainUIMgr::Instance()->mainUICanvas->GetNode();
  const Btn open = IconTile(mainHud, "QuestBtn", hud::kQuests, "icons/achievement");
  mgr.questOpenBtn = &open.node.Add<QuestOpenBtn>();
  open.Calls(*mgr.questOpenBtn, &QuestOpenBtn::OnClicked);
  BuildRedDot(open.node, RedDotCategory::quest);
}

void BuildQuests(Node& scene) {
  auto& mgr = scene.AddChild("QuestMgr").Add<QuestMgr>();
  BuildMainQuest(scene, mgr);
  BuildQuestWindow(scene, mgr);
}
