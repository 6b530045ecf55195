#pragma once

#include "engine/base/callback.h"

/// The loading overlay, made on first use. The full screen fades in and out and calls back when it
/// is there, or when another request cuts it short. The partial screen is a dimmer with a spinning
/// icon, and gives way to the full one.
namespace Quillbark::Util::SimpleLoading {

bool IsVisibleFullOfScreen();
bool IsVisiblePartsOfScreen();

void ShowFullOfScreen(Action doneCallback = {});
void HideFullOfScreen(Action doneCallback = {});
void ShowPartsOfScreen();
void HidePartsOfScreen();

}  // namespace Quillbark::Util::SimpleLoading
