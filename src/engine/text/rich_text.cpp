/*
 * Turns markup into plain UTF-8 bytes and the runs that style them. Parse walks the markup and
 * offers each bracketed piece to AddTag; what that refuses goes through AddText as ordinary text.
 * Runs come out in order, without gaps or overlaps, and HideAfter relies on that.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr std::string_view kObjectReplacement = "\xEF\xBF\xBC";
constexpr float kLargestSize = 500;

// UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code points:
// 빵 has three bytes and one start.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

// The number must fill the whole text, so 12px gives nothing, as do empty and out-of-range texts.
template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // Up to four digits means one per channel, so F80 gives 15/15, 8/15 and 0, with alpha left at 1.
  // Lengths such as 5 or 7 fail the next test.
  const std::size_t digits = text.size() <= 4 ? 1 : 2;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;
  std::array<float, 4> channels{1, 1, 1, 1};
  for (std::size_t i = 0; i * digits < text.size(); ++i) {
    const auto value = ParseWhole<unsigned>(text.substr(i * digits, digits), 16);
    if (!value) return std::nullopt;
    channels[i] = static_cast<float>(*value) / (digits == 1 ? 15.f : 255.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

/// Builds a rich text piece by piece, keeping track of the open tags.
class Parser {
 public:
  void AddText(std::string_view text, std::optional<int> sprite = std::nullopt) {
    if (text.empty()) return;
    RichText::Run run;
    run.begin = result.plain.size();
    result.plain += text;
    run.end = result.plain.size();
    if (!colors_.empty()) run.color = colors_.back();
    if (!sizes_.empty()) run.size = sizes_.back();
    run.sprite = sprite;
    result.runs.push_back(run);
  }

  /// Takes what stands between the angle brackets; false when that is no tag.
  bool AddTag(std::string_view tag) {
    if (tag == "/color") return Close(colors_);
    if (tag == "/size") return Close(sizes_);
    const std::size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = tag.substr(equals + 1);
    if (name == "color") {
      const auto color = ParseColor(value);
      if (color) colors_.push_back(*color);
      return color.has_value();
    }
    if (name == "size") {
      const float size = ParseWhole<float>(value).value_or(0);
      const bool valid = size >= 1 && size <= kLargestSize;
      if (valid) sizes_.push_back(size);
      return valid;
    }
    if (name == "sprite") {
      const int index = ParseWhole<int>(value).value_or(-1);
      if (index >= 0) AddText(kObjectReplacement, index);
      return index >= 0;
    }
    return false;
  }

  RichText result;

 private:
  /// A closing tag with nothing to close is dropped, since texts are glued together from pieces.
  static bool Close(auto& open) {
    if (!open.empty()) open.pop_back();
    return true;
  }

  // Separate stacks let color and size tags overlap without being nested.
  std::vector<Color> colors_;
  std::vector<float> sizes_;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) {
  Parser parser;
  while (!markup.empty()) {
    std::size_t textStart = 0;
    if (markup.front() == '<') {
      const std::size_t close = markup.find('>');
      if (close != std::string_view::npos && parser.AddTag(markup.substr(1, close - 1))) {
        markup.remove_prefix(close + 1);
        continue;
      }
      // The search starts past a refused bracket; from 0 it would find the same one, take no bytes
      // and loop for ever.
      textStart = 1;
    }
    const std::string_view text = markup.substr(0, markup.find('<', textStart));
    parser.AddText(text);
    markup.remove_prefix(text.size());
  }
  return std::move(parser.result);
}

RichText RichText::Literal(std::string_view text) {
  Parser parser;
  parser.AddText(text);
  return std::move(parser.result);
}

int RichText::CharacterCount() const {
  return static_cast<int>(std::ranges::count_if(plain, StartsCharacter));
}

// The count drops only at character starts. In Bánh, with a count of 2, n is the first hidden
// character, at byte 3, so a run over bytes 0 to 5 is split into 0 to 3 shown and 3 to 5 clear. A
// count beyond the text cuts at its end, where no run is left to hide.
void RichText::HideAfter(int count) {
  const auto firstHidden =
      std::ranges::find_if(plain, [&](char byte) { return StartsCharacter(byte) && count-- <= 0; });
  const auto cut = static_cast<std::size_t>(firstHidden - plain.begin());
  auto run = std::ranges::upper_bound(runs, cut, {}, &Run::end);
  if (run != runs.end() && run->begin < cut) {
    Run shown = *run;
    shown.end = run->begin = cut;
    // Inserting may move the vector, so the iterator is taken anew and stepped on to the hidden
    // part.
    run = runs.insert(run, shown) + 1;
  }
  for (; run != runs.end(); ++run) run->color = Color::Clear();
}
