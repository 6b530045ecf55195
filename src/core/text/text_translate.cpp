/*
 * Fills the label when the component wakes and again on language changes if asked; a node without
 * a label is left alone.
 */
#include "core/text/text_translate.h"

#include "core/text/text_loader.h"
#include "engine/ui/label.h"

void TextTranslate::Awake() {
  Translate();
  if (addUpdateCallback) TextLoader::Instance().AddLanguageChange(*this, [this] { Translate(); });
}

void TextTranslate::Translate() {
  if (auto* text = GetNode().Get<Label>()) text->SetText(Localized(key));
}
