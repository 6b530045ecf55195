#pragma once

#include <string_view>

/// Reads the numbers written in data texts, in the American form on every device. A text that is
/// no number is a fault of its table: it is logged and reads as 0.
struct NumberLoader {
  /// Commas may group the thousands: "1,250.5".
  static float FloatParse(std::string_view text);
  static int IntParse(std::string_view text);
  /// Whether those read the text without a fault, for a table to check as it is read.
  static bool IsFloat(std::string_view text);
  static bool IsInt(std::string_view text);
};
