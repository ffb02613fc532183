/*
 * Checks how a message is fitted to a dialog: broken into lines of limited width and cut to a
 * limited number of lines. The fitted text is split again at its line breaks and measured in
 * characters, not bytes, because the samples mix one, two, three and four byte characters.
 */
#include "engine/platform/host/display.h"

#include <gmock/gmock.h>

namespace smithereens {
namespace {

using testing::ElementsAreArray;

std::string Repeated(std::string_view piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// Gives at least one line and keeps empty ones: "a\nb\n" becomes "a", "b" and an empty string.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != text.npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

// Bytes after a character's first have the form 10xxxxxx. "ж" is D0 B6: the first is no
// continuation, the second is.
bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Of UTF-8.
int CharactersIn(std::string_view line) {
  return static_cast<int>(std::ranges::count_if(line, [](char byte) { return !Continues(byte); }));
}

// A dialog's line holds 80 characters, however many bytes each takes.
TEST(DialogTextTest, BreaksLinesAtEightyCharactersAndNeverInsideOne) {
  const struct {
    std::string text;
    // Thirteen words of six make 78, less the space dropped at the break: 77. Nineteen folders of
    // four and the next slash also make 77, but that slash stays.
    std::vector<int> lengths;  // In characters.
  } cases[] = {
      {std::string(200, 'a'), {80, 80, 40}},      // One byte a character.
      {Repeated("ж", 200), {80, 80, 40}},         // Two.
      {Repeated("🙂", 100), {80, 20}},          // Four.
      {Repeated("ж", 80) + "\n" + "ж", {80, 1}},  // A full line is kept whole.
      {Repeated("слово ", 30), {77, 77, 24}},     // At the last space that fits.
      {Repeated("/データ", 30), {77, 43}},        // After the last folder's name that fits.
  };
  for (const auto& [text, lengths] : cases) {
    SCOPED_TRACE(text);
    const std::vector<std::string> lines = Split(Fitted(text));
    std::vector<int> counted;
    for (const std::string& line : lines) {
      counted.push_back(CharactersIn(line));
      EXPECT_FALSE(!line.empty() && Continues(line.front())) << line;
    }
    EXPECT_THAT(counted, ElementsAreArray(lengths));
  }
}

TEST(DialogTextTest, GivesTheMiddleOfATextTooLongForTheScreenWayToAnEllipsis) {
  std::string text;
  for (int line = 0; line < 100; ++line) text += fmt::format("Строка {}\n", line);
  // Otherwise the last break would add an empty line at the end.
  text.pop_back();
  const std::vector<std::string> lines = Split(Fitted(text));
  ASSERT_EQ(lines.size(), 24);
  EXPECT_EQ(lines[11], "Строка 11");
  EXPECT_EQ(lines[12], "…");
  EXPECT_EQ(lines[13], "Строка 89");
  EXPECT_EQ(lines.back(), "Строка 99");
}

}  // namespace
}  // namespace smithereens
