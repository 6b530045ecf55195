#pragma once

#include <vector>

#include "engine/graphics/affine.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/rect_transform.h"

enum class CanvasKind {
  overlay,  ///< Covers the screen, over the whole world. World positions are screen points.
  camera,   ///< Covers the screen and follows the main camera, sorted among the sprites.
  world,    ///< Stands in the world where its node is, its node scaled to 100 pixels a unit.
};

/// The root of a piece of UI: draws the shown rectangles below it in tree order and offers them to
/// taps. A higher order is drawn later and tapped first. A canvas inside another of its kind is
/// an ordinary rectangle of it that sorts by its own order and escapes its masks.
class Canvas final : public Renderer {
 public:
  /// Camera and world canvases start in the `world_ui` layer; `SetSorting` moves them.
  explicit Canvas(CanvasKind kind = CanvasKind::overlay, int order = 0);

  ~Canvas() override;

  /// A shown node of the canvas, as it lies on the screen.
  struct Item {
    Node* node = nullptr;
    RectTransform* rectTr = nullptr;  ///< Null for a node that only holds others.
    int parent = -1;
    Rect rect{};
    Affine toScreen{};
    /// `toScreen` with buttons pressed in.
    Affine drawnToScreen{};
    /// The part of the screen that masks leave to the node, and to its children.
    Rect clip{};
    Rect childClip{};
    Color tint{};
    bool blocksRaycasts = true;
  };

  CanvasKind Kind() const { return kind_; }
  /// Settles layout and gives the shown nodes, back to front. Valid until the scene changes.
  const std::vector<Item>& PlaceItems();
  /// The front target of this canvas at a screen point, or null.
  Node* TargetAt(Vec2 point);
  /// Carries the world positions of the canvas's nodes to the screen.
  Affine WorldToScreen() const;

  void Draw(DrawList& list, const Affine& worldToScreen) override;

 private:
  friend class RectTransform;

  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;

  bool IsNested() const;
  /// Gives the outermost overlay or camera canvas the screen's size and place.
  void FitToScreen();
  void CollectItems(Node& node, int parent);
  /// The canvas itself, with what it inherits from above.
  Item RootItem() const;
  static void PlaceChild(Item& item, const Item& parent);
  static void ApplyParts(Item& item);

  CanvasKind kind_;
  Handle<RectTransform> rect_;
  /// Only shown nodes are listed, so that hidden ones cost a frame nothing.
  std::vector<Item> items_;
  bool itemsStale_ = true;
};

/// A new child that is a canvas.
Node& AddCanvas(Node& parent, std::string name, CanvasKind kind = CanvasKind::overlay,
                int order = 0);
