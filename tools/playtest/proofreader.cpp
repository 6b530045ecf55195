/*
 * Walks the canvases from front to back, and the items of each in reverse, until it meets a
 * backdrop; what lies behind that is not read. Labels, images and buttons are checked on the way,
 * and the places of labels and buttons are noted. Only after the walk are these places compared
 * for overlaps. Faults gather as text and are handed to the caller, which decides what to do with
 * them.
 */
#include "playtest/proofreader.h"

#include <ranges>

#include "core/text/text_loader.h"
#include "engine/graphics/screen.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/geometry.h"
#include "ui_kit/buttons.h"

namespace playtest {
namespace {

/// Outlines, line spacing and pulsing may touch a neighbour by this much.
constexpr float kSlack = 8;

/// A label's letters or a button, as it lies on the screen.
struct Patch {
  const Node* node;
  /// What masks leave of it.
  Rect seen;
};

Rect ScreenRect() { return Rect::FromCorners({0, 0}, Screen::Size()); }

// A backdrop is an image that takes taps and covers the screen in both directions, measured after
// its transform.
bool IsBackdrop(const Canvas::Item& item) {
  const Image* image = item.node->Get<Image>();
  const Rect rect = TransformedBounds(item.toScreen, item.rect);
  return image && image->raycastTarget && rect.width >= Screen::Width() &&
         rect.height >= Screen::Height();
}

/// Where the lines lie in the label's rectangle.
Rect LettersIn(const Rect& box, const TextStyle& style, Vec2 size) {
  // The room left over is shared out by the alignment. In a box of 200 by 50, letters of 100 by 30
  // leave 100 by 20, and shares of one half move them in by 50 and 10.
  const Vec2 spare = box.Size() - size;
  const Vec2 corner =
      box.Min() + spare * Vec2(LeftShare(style.align), 1 - TopShare(style.verticalAlign));
  return Rect::FromCorners(corner, corner + size);
}

// A button without any label passes, as does one with a second image. Only a button with labels
// that are all empty, and at most one image, is blank.
bool ShowsSomething(const Node& button) {
  const auto labels = button.FindAllInChildren<Label>();
  return labels.empty() || button.FindAllInChildren<Image>().size() > 1 ||
         std::ranges::any_of(labels, [](const Label* label) { return !label->Text().empty(); });
}

class Proofreader {
 public:
  // Good for one use: it moves the faults out, so it can be called only on a temporary or a moved
  // object.
  std::vector<std::string> Read() && {
    ReadDownToBackdrop();
    // Letters and buttons are compared apart, because a label on its own button is no fault.
    ReportOverlaps(letters_);
    ReportOverlaps(buttons_);
    return std::move(faults_);
  }

 private:
  void ReadDownToBackdrop() {
    for (Canvas* canvas : EventSystem::Instance().CanvasesFrontToBack()) {
      // What stands in the world moves with it, also off the screen and under the HUD.
      fixed_ =
          canvas->Kind() != CanvasKind::world && canvas->GetNode().Name() != "WealthTextCanvas";
      const std::vector<Canvas::Item>& items = canvas->PlaceItems();
      if (items.empty()) continue;
      // The scale of the first item stands for the whole canvas. Sizes are multiplied by it before
      // they are compared with the smallest allowed.
      zoom_ = glm::length(items.front().toScreen.xAxis);
      for (const Canvas::Item& item : items | std::views::reverse) {
        if (!item.rectTr || item.tint.a <= 0) continue;
        // Ends the whole walk, not just this canvas, and comes before the reads, so the backdrop
        // itself is not checked.
        if (IsBackdrop(item)) return;
        if (const Label* label = item.node->Get<Label>()) ReadLabel(item, *label);
        if (const Image* image = item.node->Get<Image>()) ReadImage(item, *image);
        if (const Button* button = item.node->Get<Button>()) ReadButton(item, *button);
      }
    }
  }

  void ReadLabel(const Canvas::Item& item, const Label& label) {
    if (!label.IsEnabled() || label.color.a <= 0) return;
    const std::string& text = label.Text();
    if (text.empty()) {
      // Only labels with these two names must have text; others may be empty.
      if (item.node->Name() == "Title" || item.node->Name() == "Name")
        Report(*item.node, "is empty");
      return;
    }
    const auto layout = TextLayout::Make(text, label.Style(), glm::round(item.rect.Size()));
    const auto check = [&](bool faulty, std::string_view fault) {
      if (faulty) Report(*item.node, fmt::format("\"{}\" {}", text, fault));
    };
    check(layout->Overflows(), "does not fit");
    check(layout->MissingGlyphs() > 0, "lacks a glyph");
    // Judged by the size on the screen: a font of 40 at a zoom of 0.5 counts as 20.
    check(std::round(layout->FontSize() * zoom_) < kit::kSmallestText, "is too small");
    check(text.find('{') != text.npos, "has an unfilled placeholder");
    // Both signs are needed: an underscore alone may be meant, and a plain word may happen to be a
    // key.
    check(text.find('_') != text.npos && TextLoader::Instance().GetTextData(text), "is a raw key");
    Place(item, LettersIn(item.rect, label.Style(), layout->Size()), letters_);
  }

  void ReadImage(const Canvas::Item& item, const Image& image) {
    // Plain colour is for grounds, and those take taps.
    if (image.IsEnabled() && !image.GetSprite() && !image.raycastTarget && image.color.a > 0) {
      Report(*item.node, "has no picture");
    }
  }

  void ReadButton(const Canvas::Item& item, const Button& button) {
    if (item.rect.width >= Screen::Width()) return;
    // The tap margin counts on both sides: a button of 60 by 80 with a margin of 10 has a side of
    // 80.
    const float side = std::min(item.rect.width, item.rect.height) + 2 * button.tapMargin;
    if (std::round(side * zoom_) < kit::kSmallestTarget) Report(*item.node, "is too small to tap");
    if (!ShowsSomething(*item.node)) Report(*item.node, "is blank");
    Place(item, item.rect, buttons_);
  }

  void Place(const Canvas::Item& item, const Rect& local, std::vector<Patch>& patches) {
    if (!fixed_) return;
    const Rect rect = TransformedBounds(item.toScreen, local);
    const Rect seen = rect.Intersection(item.clip);
    // How much of the size lies beyond the screen's edges, masks left aside. A loss of 8 is let
    // pass, and anything within a scroll view may be out of sight.
    const Vec2 cutOff = rect.Size() - rect.Intersection(ScreenRect()).Size();
    if (std::max(cutOff.x, cutOff.y) > kSlack && !item.node->FindInParents<ScrollView>()) {
      Report(*item.node, "is off the screen");
    }
    // Keeps only the part that masks leave, so overlaps in a hidden part do not count.
    patches.push_back({item.node, seen});
  }

  void ReportOverlaps(const std::vector<Patch>& patches) {
    for (auto front = patches.begin(); front != patches.end(); ++front) {
      for (auto back = front + 1; back != patches.end(); ++back) {
        const Rect shared = front->seen.Intersection(back->seen);
        // Both sides of the shared area must exceed the slack, so a strip of 100 by 8 passes. A
        // node inside the one behind it is meant to lie there.
        if (std::min(shared.width, shared.height) > kSlack && !front->node->IsInside(*back->node)) {
          Report(*front->node, "lies on " + back->node->Path());
        }
      }
    }
  }

  void Report(const Node& node, std::string_view fault) {
    faults_.push_back(fmt::format("{}: {}", node.Path(), fault));
  }

  bool fixed_ = true;
  /// Below 1 for the world on a squat screen.
  float zoom_ = 1;
  // Filled from front to back, which is why ReportOverlaps can name the earlier patch as the one
  // on top.
  std::vector<Patch> letters_;
  std::vector<Patch> buttons_;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> ProofreadScreen() { return Proofreader().Read(); }

}  // namespace playtest
