/*
 * Builds a dialog that previews the picture and text to be shared and passes the player's choice
 * to a callback. It hangs from the persistent root instead of a scene, so a change of scene does
 * not take it away before the player has answered.
 */
#include "engine/graphics/bitmap.h"
#include "engine/scene/scenes.h"
#include "platform/services/share.h"
#include "services/photos/photos_view.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

// The picture must not be null, since it is dereferenced for the preview. The handlers do not keep
// the content, which is read only during the building.
void BuildShareSheet(Node& parent, const platform::ShareContent& content, Callback<bool> onClosed) {
  Node& canvas = Overlay(parent, "ShareSheet", Layer::system);
  // Returns a tap handler with the answer already fixed. Closing the dialog and cancelling both
  // answer false, and only the share button answers true.
  const auto closeWith = [&canvas, onClosed](bool confirmed) {
    return [&canvas, onClosed, confirmed] {
      // The sheet is hidden first, so it is out of sight by the time onClosed runs.
      canvas.SetActive(false);
      canvas.Destroy();
      onClosed(confirmed);
    };
  };

  const Frame frame = Dialog(canvas, "word_share").OnClose(closeWith(false));
  Picture(Plate(frame.body, "Preview", Square(480)), "Photo", Fill(20),
          Sprite::FromPixels(*content.picture));
  Paragraph(frame.body, "Message", kDialogWidth, kHeading).SetText(content.text);
  Translate(Paragraph(frame.body, "Hint", kDialogWidth, kNote), "message_share_outbox");
  Paragraph(frame.body, "Outbox", kDialogWidth, kNote)
      .SetText(platform::Share::Instance().Outbox().string());

  Node& buttons = ButtonRow(frame.body);
  TextButton(buttons, "NoBtn", kButtonSize, Tone::grey, "word_cancel")
      .button.OnTap(closeWith(false));
  TextButton(buttons, "YesBtn", kButtonSize, Tone::green, "word_share")
      .button.OnTap(closeWith(true));
}

}  // namespace

void PresentShareSheet(const platform::ShareContent& content, Callback<bool> onClosed) {
  Instantiate(BuildShareSheet, Scenes::PersistentRoot(), content, std::move(onClosed));
}
