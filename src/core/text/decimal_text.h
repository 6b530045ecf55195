#pragma once

#include <string>

#include "platform/device.h"

// The one way to write a number with a fraction for the player to read. The decimal separator is
// the device culture's, not that of the language chosen in the settings, so a Vietnamese device
// shows "1,5a" in English too. Numbers in data texts are read in the American form all the same
// (`NumberLoader`), and none written here is ever read back.

/// The shortest form that reads back as the same float: 12.5, 3, 0.1.
std::string DecimalText(float value);
/// At most 15 significant digits, so that a tenth step such as 1.5000000000000002 shows 1.5.
std::string DecimalText(double value);
/// To the nearest tenth, halves to the even one, and whole numbers with no fraction: 2.5, 2.
std::string TenthsText(float value);

char DecimalSeparator(platform::SystemLanguage culture);
