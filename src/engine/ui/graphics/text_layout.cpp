/*
 * Decodes UTF-8 into letters, breaks them into lines and finds a font size that fits the box. Set
 * first breaks without a limit to learn the natural width, then, if wrapping, breaks again for
 * each size it tries, because the box's width in em grows as the font shrinks.
 */
#include "engine/ui/graphics/text_layout.h"

#include <algorithm>
#include <bit>

#include "engine/ui/graphics/font.h"

namespace smithereens {
namespace {

constexpr float kNoLimit = 1e30f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestFont = 4;

// Takes one character off the front. Bad bytes come out as some character, never as an overrun.
char32_t TakeCode(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading ones of the first byte give the length, held to what is left. Bytes C3 A9 have
  // length 2 and give 3 << 6 | 0x29, which is E9.
  const std::size_t length = std::min<std::size_t>(std::max(std::countl_one(lead), 1), text.size());
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3F);
  text.remove_prefix(length);
  return code;
}

void BreakLines(TextLayout& layout, Font& font, float maxWidth) {
  auto& letters = layout.letters;
  layout.lines.clear();
  // Reaching the size itself gives an empty text, or one that ends in a newline, its empty line.
  // The + 1 skips the newline or space at the break.
  for (std::size_t begin = 0; begin <= letters.size(); begin = layout.lines.back().end + 1) {
    TextLayout::Line line{begin, begin, 0};
    TextLayout::Line toLastSpace = line;
    for (; line.end < letters.size() && letters[line.end].code != '\n'; ++line.end) {
      TextLayout::Letter& letter = letters[line.end];
      if (letter.code == ' ') toLastSpace = line;
      letter.x = line.end == begin ? 0 : line.width + Font::kLetterSpacing;
      line.width = letter.x + font.Advance(letter.code);
      // A word with no space before it on its line runs over instead, so every line moves forward.
      if (line.width > maxWidth && toLastSpace.end > begin) {
        line = toLastSpace;
        break;
      }
    }
    layout.lines.push_back(line);
  }
}

}  // namespace

void TextLayout::Set(Font& font, std::string_view text, const TextBox& box) {
  letters.clear();
  while (!text.empty()) letters.push_back({TakeCode(text), 0});
  BreakLines(*this, font, kNoLimit);
  naturalWidth = Width();

  // A single line is never too tall: labels sit in tight boxes.
  const auto tooTall = [&] {
    return lines.size() > 1 && ((lines.size() - 1) * box.lineSpacing + 1) * fontSize > box.size.y;
  };
  for (fontSize = box.fontSize;; fontSize *= kShrinkStep) {
    if (box.wrap) BreakLines(*this, font, box.size.x / fontSize);
    if (!box.shrinkToFit || !tooTall() || fontSize < kSmallestFont) break;
  }
  // Whatever is still too wide is scaled to fit, even below the smallest size: 10 em in 200 units
  // gives 20.
  if (box.shrinkToFit && Width() > 0) fontSize = std::min(fontSize, box.size.x / Width());
}

float TextLayout::Width() const {
  return lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::width).width;
}

}  // namespace smithereens
