#include "engine/ui/graphics/font.h"

#include <gmock/gmock.h>

#include "engine/platform/storage/file_system.h"
#include "engine/platform/storage/folders.h"
#include "engine/render/assets.h"

namespace smithereens {
namespace {

constexpr const char* kFontFile = "fonts/Quicksand-Bold.ttf";

// Cut anywhere, the font is refused, naming its file, or draws every printable character as the
// whole one does: a cut may leave it opening, without its map of characters or some glyphs.
TEST(FontTest, OneCutShortIsRefusedOrDrawsAsTheWholeOne) {
  const Assets shipped;
  const std::string whole = shipped.ReadText(kFontFile);
  Font intact(shipped);
  std::vector<GlyphField> fields;
  for (char32_t code = '!'; code <= '~'; ++code) fields.push_back(intact.MakeField(code));

  const TemporaryFolder folder;
  const Assets cut(folder.Path());
  DiskFileSystem files;
  files.CreateFolder(folder.Path() / "fonts");
  int refused = 0;
  for (std::size_t length = 0; length < whole.size(); length += 1000) {
    SCOPED_TRACE(length);
    files.Write(folder.Path() / kFontFile, whole.substr(0, length));
    try {
      Font font(cut);
      for (char32_t code = '!'; code <= '~'; ++code) {
        EXPECT_TRUE(font.MakeField(code).image == fields[code - '!'].image)
            << static_cast<char>(code);
      }
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(kFontFile));
      ++refused;
    }
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace smithereens
