/*
 * Builds the puzzle's area as a tree of nodes and connects its parts by plain pointers.
 * `BuildPuzzle` makes the manager first, then hangs the scenery, the board and the world canvas
 * under its node and stores them in its fields. `BuildSquare` and `BuildPiece` are not called here
 * but handed to the field and item managers as the way to make a square or a piece. The sizes at
 * the top depend on one another, so a change to one has to be checked against the rest.
 */
#include <cmath>

#include "core/hud/hud_layout.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "kitchen/puzzle/item_mgr.h"
#include "kitchen/puzzle/match_game_bg.h"
#include "kitchen/puzzle/match_game_canvas.h"
#include "kitchen/puzzle/match_game_mgr.h"
#include "kitchen/puzzle/puzzle_view.h"
#include "ui_kit/kit.h"
#include "world/areas/area_scene.h"

namespace {

// In world units, from the area's root. A tablet shows a unit as 75 pixels, not 100, and a cell
// must still take a finger there; so the board fills the squattest screen below the counters.
constexpr int kCellsASide = 7;
// Seven cells make 9.1 units. At 75 pixels a unit a cell is 97.5 pixels wide, at 100 it is 130.
constexpr float kCell = 1.3f;
constexpr float kTrayRim = 0.34f;
// The tray is 7 * 1.3 + 2 * 0.34 = 9.78 units high, so it reaches from -9.45 to 0.33. Half the
// shown height is 9.6, which leaves 0.15 below the tray when the view is centred on the root.
constexpr Vec2 kBoardCenter{0, -4.56f};
constexpr Vec2 kStrollStart{-3.8f, 4.4f};
constexpr Vec2 kStrollEnd{3.8f, 4.4f};
/// What 1080x1920 and 1080x1440 show: the board's rim and the turn panel with a little to spare.
constexpr float kShownHeight = 19.2f;

// Tray and pieces share a sorting layer, so the higher order puts the pieces in front.
constexpr int kTrayOrder = 10;
constexpr int kPieceOrder = 20;
constexpr float kBounceSec = 0.28f;
constexpr float kStrollFrameSec = 0.4f;

// `BuildPuzzle` makes one background for each row, so a new puzzle needs a row here to have any
// scenery.
constexpr std::pair<MatchGameType, const char*> kStrollers[] = {
    {MatchGameType::match_baking, "figures/expert_rooster"},
    {MatchGameType::match_fruit, "figures/expert_hare"},
    {MatchGameType::match_coffee, "figures/expert_flamingo"},
    {MatchGameType::e_halloween, "figures/expert_owl"},
    {MatchGameType::e_christmas, "figures/expert_lucky_cat"},
};

struct Prop {
  MatchGameType puzzle;
  const char* picture;
  Vec2 position;
  float scale;
};

/// They fill the ground where the everyday puzzles have their recipe card.
constexpr Prop kProps[] = {
    {MatchGameType::e_halloween, "places/halloween_garland", {0, 2.2f}, 0.95f},
    {MatchGameType::e_halloween, "places/halloween_pumpkins", {-3.1f, 2.6f}, 1.2f},
    {MatchGameType::e_halloween, "places/halloween_ghost", {3.1f, 2.5f}, 1.1f},
    {MatchGameType::e_christmas, "places/christmas_garland", {0, 2.2f}, 0.95f},
    {MatchGameType::e_christmas, "places/christmas_gifts", {-2.6f, 2.8f}, 1.3f},
    {MatchGameType::e_christmas, "places/christmas_gifts", {3.3f, 2.7f}, 1.1f},
};

// Each puzzle gets scenery of its own, hidden at first. Its picture is found by the puzzle's name,
// so `match_fruit` needs `places/puzzle_match_fruit`.
MatchGameBg& BuildBackground(Node& area, MatchGameType type, const char* figure) {
  Node& scenery = area.AddChild("Bg_" + NameOf(type));
  AddSprite(scenery, "Place", "places/puzzle_" + NameOf(type), {0, 0}, SortingLayer::ground);
  for (const Prop& prop : kProps) {
    if (prop.puzzle != type) continue;
    AddSprite(scenery, "Prop", prop.picture, prop.position, SortingLayer::under_object)
        .GetNode()
        .SetScale(prop.scale);
  }

  Node& stroller = scenery.AddChild("Expert", (kStrollStart + kStrollEnd) / 2.0f);
  AddSprite(stroller, "Figure", {}, {0, 0}, SortingLayer::under_object);
  Animator& animator = stroller.Add<Animator>();
  animator.AddFigure(figure, {"idle", "walk"}, kStrollFrameSec);
  auto& expert = stroller.Add<MatchGameExpert>();
  expert.animator = &animator;
  // The ends of the walk are children of the scenery and not of the stroller, or they would move
  // along with it.
  expert.moveRange = {&scenery.AddChild("From", kStrollStart), &scenery.AddChild("To", kStrollEnd)};

  scenery.SetActive(false);
  return scenery.Add<MatchGameBg>(type);
}

Square& BuildSquare(Node& parent) {
  Node& cell = parent.AddChild("Square");
  auto& square = cell.Add<Square>();
  square.size = Vec2(kCell);
  constexpr float kTileSize = kCell * kPixelsPerUnit;
  // A single particle as large as the cell and without speed: it swells to 1.45 times its size and
  // fades within 0.2 seconds.
  square.tilePop = &cell.Add<ParticleSystem>(ParticleStyle{
      .burst = 1, .lifeSec{0.2f}, .speed{0}, .size{kTileSize}, .endScale = 1.45f, .fadeShare = 1});
  const ParticleStyle sparks{.sprites = {"effects/sparkle", "effects/star"},
                             .burst = 4,
                             .lifeSec{0.3f, 0.5f},
                             .speed{260, 480},
                             .gravity{0, -700},
                             .drag = 3,
                             .size{26, 46},
                             .endScale = 0.4f,
                             .spin{-240, 240}};
  square.sparks = &cell.Add<ParticleSystem>(sparks, SortingLayer::drops, 1);
  return square;
}

/// Squashes onto its foot as it lands, and springs back.
void PoseBounce(Node& body, float t) {
  // One sine wave that dies away. At t = 0.25 the squash is 0.15, for a scale of 1.075 by 0.85; at
  // 0.75 it is -0.05, a slight stretch. It is zero at both ends, so the piece comes to rest in its
  // own shape.
  const float squash = 0.2f * std::sin(t * 2 * kPi) * (1 - t);
  body.SetScale(Vec2(1 + squash / 2, 1 - squash));
  // Scaling is about the centre, so the body is lowered by half the height it loses: 0.0975 at a
  // squash of 0.15. That keeps its foot at -0.65.
  body.SetLocalPosition({0, -squash * kCell / 2});
}

Item& BuildPiece(Node& parent) {
  Node& piece = parent.AddChild("Item");
  piece.Add<SortingGroup>(SortingLayer::object, kPieceOrder);
  piece.Add<Collider>(Item::kTag, Collider::Box(Vec2(kCell)));
  // The bounce overwrites this node's scale and position, so it has a node to itself. The collider
  // sits on the parent and keeps its full size, and the piece can be moved in the meantime.
  Node& body = piece.AddChild("Body");
  Node& pictures = body.AddChild("Pictures");

  auto& sprites = pictures.Add<ItemSpriteMgr>();
  sprites.spriteBgRdr = &AddSprite(pictures, "Tile", {});
  sprites.spriteBgRdr->GetNode().SetScale(0.96f);
  sprites.spriteRdr = &AddSprite(pictures, "Picture", {});
  sprites.spriteRdr->GetNode().SetScale(0.78f);

  sprites.shineObj = &pictures.AddChild("Shine");
  const ParticleStyle twinkle{.sprites = {"effects/sparkle"},
                              .perSecond = 4,
                              .area{110, 110},
                              .lifeSec{0.7f},
                              .speed{0, 20},
                              .size{28, 44},
                              .endScale = 0.3f};
  sprites.shineObj->Add<ParticleSystem>(twinkle).playOnEnable = true;

  auto& item = piece.Add<Item>();
  item.itemSpriteMgr = &sprites;
  item.animator = &piece.Add<Animator>().AddMotion("bounce", kBounceSec,
                                                   [&body](float t) { PoseBounce(body, t); });
  return item;
}

void BuildBoard(MatchGameMgr& mgr) {
  Node& root = mgr.GetNode();
  auto& tray =
      AddSprite(root, "Tray", "puzzle/board", kBoardCenter, SortingLayer::object, kTrayOrder);
  tray.size = Vec2(kCellsASide * kCell + 2 * kTrayRim);

  auto& field = root.AddChild("FieldMgr").Add<FieldMgr>();
  auto& pieces = root.AddChild("ItemMgr").Add<ItemMgr>();
  field.size = {kCellsASide, kCellsASide};
  field.squareObj = BuildSquare;
  // The tray's lower rim is the thicker one.
  field.fieldPivot = &root.AddChild("FieldPivot", kBoardCenter + Vec2(0, 0.04f));
  field.itemMgr = &pieces;
  pieces.fieldMgr = &field;
  pieces.poolingItemList = {pieces.GetNode(), BuildPiece};
  mgr.fieldMgr = &field;
  mgr.itemMgr = &pieces;
}

}  // namespace

void BuildPuzzle(Node& scene) {
  Area& area = BuildArea(scene, AreaType::match_game);
  area.inactiveNonTarget = true;
  Node& root = area.GetNode();
  auto& mgr = root.AddChild("MatchGameMgr").Add<MatchGameMgr>();
  mgr.shownHeight = kShownHeight;

  // Everything in the world hangs under the manager, which shrinks it as one on a squat screen.
  for (const auto& [type, figure] : kStrollers) {
    mgr.matchGameBg.push_back(&BuildBackground(mgr.GetNode(), type, figure));
  }
  BuildBoard(mgr);

  mgr.worldCanvas = &BuildPuzzleWorldCanvas(mgr.GetNode());
  // The canvases from here on are built outside the manager's node, so its shrinking does not
  // reach them.
  mgr.matchGameCanvas = &BuildAreaCanvas<MatchGameCanvas>(area, "MatchGameCanvas");
  kit::TileButton(mgr.matchGameCanvas->GetNode(), "LeavePuzzleBtn", hud::kPuzzleLeave, "icons/back",
                  "word_leave")
      .Calls(*mgr.matchGameCanvas, &MatchGameCanvas::CloseBtn);
  mgr.doubleIngredientCanvas = &BuildPuzzleResults(root);
  mgr.chargeCountCanvs = &BuildMoreTurnsOffer(root);
  BuildEnterLimitPopup(scene);
}
