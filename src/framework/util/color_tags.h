#pragma once

#include <string>
#include <string_view>

/// Rich-text colour tags: `Gold("500")` gives "<color=#ffd700>500</color>".
namespace Quillbark::Util::ColorExtensions {

/// `color` is hexadecimal digits, with or without the "#". Without any, the text stays plain.
inline std::string WithColor(std::string_view s, std::string_view color) {
  if (color.empty()) return std::string(s);
  std::string tagged = color.starts_with('#') ? "<color=" : "<color=#";
  return tagged.append(color).append(">").append(s).append("</color>");
}

/// Wraps a text in the tag of one colour.
struct NamedTag {
  std::string operator()(std::string_view s) const { return WithColor(s, color); }
  std::string_view color;
};

// The colour keywords of the web, by family.
inline constexpr NamedTag MediumVioletRed{"#c71585"};
inline constexpr NamedTag DeepPink{"#ff1493"};
inline constexpr NamedTag PaleVioletRed{"#db7093"};
inline constexpr NamedTag HotPink{"#ff69b4"};
inline constexpr NamedTag LightPink{"#ffb6c1"};
inline constexpr NamedTag Pink{"#ffc0cb"};
inline constexpr NamedTag DarkRed{"#8b0000"};
inline constexpr NamedTag Red{"#ff0000"};
inline constexpr NamedTag Firebrick{"#b22222"};
inline constexpr NamedTag Crimson{"#dc143c"};
inline constexpr NamedTag IndianRed{"#cd5c5c"};
inline constexpr NamedTag LightCoral{"#f08080"};
inline constexpr NamedTag Salmon{"#fa8072"};
inline constexpr NamedTag DarkSalmon{"#e9967a"};
inline constexpr NamedTag LightSalmon{"#ffa07a"};
inline constexpr NamedTag OrangeRed{"#ff4500"};
inline constexpr NamedTag Tomato{"#ff6347"};
inline constexpr NamedTag DarkOrange{"#ff8c00"};
inline constexpr NamedTag Coral{"#ff7f50"};
inline constexpr NamedTag Orange{"#ffa500"};
inline constexpr NamedTag DarkKhaki{"#bdb76b"};
inline constexpr NamedTag Gold{"#ffd700"};
inline constexpr NamedTag Khaki{"#f0e68c"};
inline constexpr NamedTag PeachPuff{"#ffdab9"};
inline constexpr NamedTag Yellow{"#ffff00"};
inline constexpr NamedTag PaleGoldenrod{"#eee8aa"};
inline constexpr NamedTag Moccasian{"#ffe4b5"};
inline constexpr NamedTag PapyaWhip{"#ffefd5"};
inline constexpr NamedTag LemonChiffon{"#fffacd"};
inline constexpr NamedTag LightYellow{"#ffffe0"};
inline constexpr NamedTag Maroon{"#800000"};
inline constexpr NamedTag Brown{"#a52a2a"};
inline constexpr NamedTag SaddleBrown{"#8b4513"};
inline constexpr NamedTag Sienna{"#a0522d"};
inline constexpr NamedTag Chocolate{"#d2691e"};
inline constexpr NamedTag DarkGoldenrod{"#b8860b"};
inline constexpr NamedTag Peru{"#cd853f"};
inline constexpr NamedTag RosyBrown{"#bc8f8f"};
inline constexpr NamedTag Goldenrod{"#daa520"};
inline constexpr NamedTag SandyBrown{"#f4a460"};
inline constexpr NamedTag Tan{"#d2b48c"};
inline constexpr NamedTag Burlywood{"#deb887"};
inline constexpr NamedTag Wheat{"#f5deb3"};
inline constexpr NamedTag NavajoWhite{"#ffdead"};
inline constexpr NamedTag Bisque{"#ffe4c4"};
inline constexpr NamedTag BlanchedAlmond{"#ffebcd"};
inline constexpr NamedTag Cornsilk{"#fff8dc"};
inline constexpr NamedTag DarkGreen{"#006400"};
inline constexpr NamedTag Green{"#008000"};
inline constexpr NamedTag DarkOliveGreen{"#556b2f"};
inline constexpr NamedTag ForestGreen{"#228b22"};
inline constexpr NamedTag SeaGreen{"#2e8b57"};
inline constexpr NamedTag Olive{"#808000"};
inline constexpr NamedTag OliveDrab{"#6b8e23"};
inline constexpr NamedTag MediumSeaGreen{"#3cb371"};
inline constexpr NamedTag LimeGreen{"#32cd32"};
inline constexpr NamedTag Lime{"#00ff00"};
inline constexpr NamedTag SpringGreen{"#00ff7f"};
inline constexpr NamedTag MediumSpringGreen{"#00fa9a"};
inline constexpr NamedTag DarkSeaGreen{"#8fbc8f"};
inline constexpr NamedTag MediumAquamarine{"#66cdaa"};
inline constexpr NamedTag YellowGreen{"#9acd32"};
inline constexpr NamedTag LawnGreen{"#7cfc00"};
inline constexpr NamedTag Charteuse{"#7fff00"};
inline constexpr NamedTag LightGreen{"#90ee90"};
inline constexpr NamedTag GreenYellow{"#adff2f"};
inline constexpr NamedTag PaleGreen{"#98fb98"};
inline constexpr NamedTag Teal{"#008080"};
inline constexpr NamedTag DarkCyan{"#008b8b"};
inline constexpr NamedTag LightSeaGreen{"#20b2aa"};
inline constexpr NamedTag CadetBlue{"#5f9ea0"};
inline constexpr NamedTag DarkTurquoise{"#00ced1"};
inline constexpr NamedTag MediumTurquoise{"#48d1cc"};
inline constexpr NamedTag Turquoise{"#40e0d0"};
inline constexpr NamedTag Aqua{"#00ffff"};
inline constexpr NamedTag Cyan{"#00ffff"};
inline constexpr NamedTag Aquamarine{"#7fffd4"};
inline constexpr NamedTag PaleTurquoise{"#afeeee"};
inline constexpr NamedTag LightCyan{"#e0ffff"};
inline constexpr NamedTag Navy{"#000080"};
inline constexpr NamedTag DarkBlue{"#00008b"};
inline constexpr NamedTag MediumBlue{"#0000cd"};
inline constexpr NamedTag Blue{"#0000ff"};
inline constexpr NamedTag MidnightBlue{"#191970"};
inline constexpr NamedTag RoyalBlue{"#4169e1"};
inline constexpr NamedTag SteelBlue{"#4682b4"};
inline constexpr NamedTag DodgerBlue{"#1e90ff"};
inline constexpr NamedTag DeepSkyBlue{"#00bfff"};
inline constexpr NamedTag CornflowerBlue{"#6495ed"};
inline constexpr NamedTag SkyBlue{"#87ceeb"};
inline constexpr NamedTag LightSkyBlue{"#87cefa"};
inline constexpr NamedTag LightSteelBlue{"#b0c4de"};
inline constexpr NamedTag LightBlue{"#add8e6"};
inline constexpr NamedTag PowderBlue{"#b0e0e6"};
inline constexpr NamedTag Indigo{"#4b0082"};
inline constexpr NamedTag Purple{"#800080"};
inline constexpr NamedTag DarkMagenta{"#8b008b"};
inline constexpr NamedTag DarkViolet{"#9400d3"};
inline constexpr NamedTag DarkSlateBlue{"#483d8b"};
inline constexpr NamedTag BlueViolet{"#8a2be2"};
inline constexpr NamedTag DarkOrchid{"#9932cc"};
inline constexpr NamedTag Fuchsia{"#ff00ff"};
inline constexpr NamedTag Magenta{"#ff00ff"};
inline constexpr NamedTag SlateBlue{"#6a5acd"};
inline constexpr NamedTag MediumSlateBlue{"#7b68ee"};
inline constexpr NamedTag MediumOrchid{"#ba55d3"};
inline constexpr NamedTag MediumPurple{"#9370db"};
inline constexpr NamedTag Orchid{"#da70d6"};
inline constexpr NamedTag Violet{"#ee82ee"};
inline constexpr NamedTag Plum{"#dda0dd"};
inline constexpr NamedTag Thistle{"#d8bfd8"};
inline constexpr NamedTag Lavender{"#e6e6fa"};
inline constexpr NamedTag MistyRose{"#ffe4e1"};
inline constexpr NamedTag AntiqueWhite{"#faebd7"};
inline constexpr NamedTag Linen{"#faf0e6"};
inline constexpr NamedTag Beige{"#f5f5dc"};
inline constexpr NamedTag WhiteSmoke{"#f5f5f5"};
inline constexpr NamedTag LavenderBlush{"#fff0f5"};
inline constexpr NamedTag OldLace{"#fdf5e6"};
inline constexpr NamedTag AliceBlue{"#f0f8ff"};
inline constexpr NamedTag Seashell{"#fff5ee"};
inline constexpr NamedTag GhostWhite{"#f8f8ff"};
inline constexpr NamedTag Honeydew{"#f0fff0"};
inline constexpr NamedTag FloralWhite{"#fffaf0"};
inline constexpr NamedTag Azure{"#f0ffff"};
inline constexpr NamedTag MintCream{"#f5fffa"};
inline constexpr NamedTag Snow{"#fffafa"};
inline constexpr NamedTag Ivory{"#fffff0"};
inline constexpr NamedTag White{"#ffffff"};
inline constexpr NamedTag Black{"#000000"};
inline constexpr NamedTag DarkSlateGray{"#2f4f4f"};
inline constexpr NamedTag DimGray{"#696969"};
inline constexpr NamedTag SlateGray{"#708090"};
inline constexpr NamedTag Gray{"#808080"};
inline constexpr NamedTag LightSlateGray{"#778899"};
inline constexpr NamedTag DarkGray{"#a9a9a9"};
inline constexpr NamedTag Silver{"#c0c0c0"};
inline constexpr NamedTag LightGray{"#d3d3d3"};
inline constexpr NamedTag Gainsboro{"#dcdcdc"};

}  // namespace Quillbark::Util::ColorExtensions
