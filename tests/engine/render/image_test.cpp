/*
 * Runs image loading, saving, scaling and cropping, and the asset cache, mostly through real files
 * in a temporary folder. The fixture keeps one file, which Write fills and Png saves over, so each
 * write discards the one before. Its name has no extension, so the format must be told from the
 * bytes. Broken files come from cutting or patching good ones in memory, and loads of oversized
 * input are also held to a memory limit.
 */
#include "engine/render/image.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/base/error.h"
#include "engine/platform/storage/folders.h"
#include "engine/render/assets.h"
#include "support/memory_rise.h"
#include "support/picture_files.h"

namespace smithereens {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ImageTest : public testing::Test {
 protected:
  // The stream is a temporary, so the file is flushed and closed before the path is returned and
  // can be loaded at once.
  std::filesystem::path Write(const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::string Png(const Image& image) {
    image.SavePng(path);
    return Assets(folder.Path()).ReadText("photo");
  }

  TemporaryFolder folder;
  // Must stay below folder, because members are initialised in order of declaration.
  std::filesystem::path path = folder.Path() / "photo";
};

TEST_F(ImageTest, PngKeepsEveryChannelAndWebPLoads) {
  Image image({3, 2}, {10, 20, 30, 40});
  image.At(2, 0) = {250, 0, 7, 255};
  EXPECT_EQ(Image::Load(Write(Png(image))), image);

  const Image webP = Image::Load(Write(kWebP));
  ASSERT_EQ(webP.Size(), IVec2(16, 8));
  EXPECT_EQ(webP.At(0, 0), ToPixel(kWhite));
  EXPECT_EQ(webP.At(0, 7), ToPixel(kBlack));
}

TEST_F(ImageTest, PhotosComeOutUpright) {
  // Where each orientation puts the stored top left corner; 9 is not one, and is ignored.
  const IVec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
  for (int orientation = 1; const IVec2& corner : corners) {
    SCOPED_TRACE(orientation);
    const Image photo = Image::Load(Write(JpegWithOrientation(orientation)));
    ASSERT_EQ(photo.Size(), orientation >= 5 && orientation <= 8 ? IVec2(8, 16) : IVec2(16, 8));
    // Turns a corner of 0s and 1s into its outermost pixel: orientation 6 has corner {1, 0} and
    // size 8 x 16, which gives (7, 0).
    const IVec2 at = corner * (photo.Size() - 1);
    EXPECT_GT(photo.At(at.x, at.y).r, 200);
    ++orientation;
  }
}

TEST_F(ImageTest, RefusesWhatIsNotAWholePictureOfASaneSize) {
  const std::string png = Png(Image({4, 4}));
  // A PNG holds width and height as big-endian numbers from byte 16, so 00001001 00001000 claims
  // 4097 x 4096. A lossless WebP packs each side less one into 14 bits from byte 21, so 28 set
  // bits claim 16384 x 16384. Byte 42 lies past the PNG header, so there the size stays valid.
  const std::pair<std::string, const char*> cases[] = {
      {"", "not a PNG"},
      {"<svg width='4' height='4'></svg>", "not a PNG"},
      {png.substr(0, png.size() - 5), "cut short"},
      {kJpeg.substr(0, kJpeg.size() - 4), "cut short"},
      {kWebP.substr(0, kWebP.size() - 2), "cut short"},
      {std::string(png).replace(16, 8, FromHex("ffffffffffffffff")), "too many"},
      {std::string(png).replace(16, 8, FromHex("0000100100001000")), "4097 x 4096"},
      {JpegClaiming(10000, 10001), "10000 x 10001"},
      {std::string(kWebP).replace(21, 4, FromHex("ffffff0f")), "16384 x 16384"},
      {std::string(png).replace(42, 4, "junk"), "Cannot load"},
  };
  for (const auto& [bytes, reason] : cases) {
    Write(bytes);
    EXPECT_THAT([&] { Image::Load(path); },
                ThrowsMessage<Error>(AllOf(HasSubstr(reason), HasSubstr(path.string()))));
  }
  EXPECT_THROW(Image::Load(folder.Path()), Error);
  EXPECT_THROW(Image::FromBytes({2, 2}, std::vector<std::uint8_t>(15)), Error);
  EXPECT_THROW(Image({1, 1}).SavePng(folder.Path() / "no/such.png"), Error);
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

// Memory is measured, not time: a photo decoded whole would take hundreds of megabytes.
TEST_F(ImageTest, AHugePhotoIsDecodedSmallAndUprightInItsOwnColours) {
  {
    // Red, green, blue and white quarters, each with a grain that the encoder must keep.
    Image photo({8000, 6000});
    const Pixel quarters[] = {
        {220, 30, 30, 255}, {30, 200, 30, 255}, {30, 30, 220, 255}, {240, 240, 240, 255}};
    for (int y = 0; y < photo.Height(); ++y) {
      for (int x = 0; x < photo.Width(); ++x) {
        Pixel pixel = quarters[(y >= 3000) * 2 + (x >= 4000)];
        // The grain is 0 to 15 and the brightest green 240, so the sum reaches 255 at most and
        // cannot wrap.
        pixel.g = static_cast<std::uint8_t>(pixel.g + (x * 7 + y * 13) % 16);
        photo.At(x, y) = pixel;
      }
    }
    photo.SaveJpeg(path);
  }
  // The argument is evaluated first, so the photo is read before Write truncates the same file.
  Write(JpegWithOrientation(6, ReadFile(path)));

  // Created after the block above has freed its own 192 MB of pixels.
  const MemoryRise memory;
  const Image upright = Image::Load(path, IVec2(2048));
  EXPECT_LT(memory.PeakMegabytes(), 120);
  // Upright the photo is 6000 x 8000; 8000 shrinks to 2048, a factor of 0.256, and 6000 to 1536.
  ASSERT_EQ(upright.Size(), IVec2(1536, 2048));
  // Turned a quarter clockwise, the red top left is at the top right.
  const auto colourAt = [&](float x, float y) {
    const Pixel pixel = upright.At(static_cast<int>(x * 1536), static_cast<int>(y * 2048));
    return std::string{pixel.r > 150 ? 'R' : '.', pixel.g > 150 ? 'G' : '.',
                       pixel.b > 150 ? 'B' : '.'};
  };
  EXPECT_EQ(colourAt(0.75f, 0.25f), "R..");
  EXPECT_EQ(colourAt(0.75f, 0.75f), ".G.");
  EXPECT_EQ(colourAt(0.25f, 0.25f), "..B");
  EXPECT_EQ(colourAt(0.25f, 0.75f), "RGB");
}

TEST_F(ImageTest, ATinyJpegThatClaimsAHugeSizeTakesLittleMemory) {
  Write(JpegClaiming(10000, 10000));
  const MemoryRise memory;
  // Refusing the file and returning a small picture are both acceptable; only the memory taken
  // decides.
  try {
    const IVec2 size = Image::Load(path, IVec2(2048)).Size();
    EXPECT_LE(std::max(size.x, size.y), 2048);
  } catch (const Error&) {
  }
  EXPECT_LT(memory.PeakMegabytes(), 100);
}

// A video named .jpg, or a sparse file of gigabytes behind a real header, is never read.
TEST_F(ImageTest, AFileLargerThanAnyPhotoIsRefusedUnread) {
  Write(kJpeg);
  // One byte over 4 GiB, a size that would read as 1 if it were cut to 32 bits.
  std::filesystem::resize_file(path, (std::uintmax_t{4} << 30) + 1);
  const MemoryRise memory;
  EXPECT_THAT([&] { Image::Load(path); },
              ThrowsMessage<Error>(HasSubstr("4294967297 bytes are too many")));
  EXPECT_LT(memory.PeakMegabytes(), 10);

  std::filesystem::resize_file(path, Image::kMaxFileBytes);
  EXPECT_EQ(Image::Load(path).Size(), IVec2(16, 8));
}

TEST_F(ImageTest, ScalingAveragesWithoutTakingColourFromClearPixels) {
  Image stripes({8, 8}, {0, 255, 0, 0});
  // Even columns become opaque red and odd ones stay clear green. Weighted by alpha, the mean
  // keeps red at 200 and takes no green, while alpha halves to 127.5.
  for (int i = 0; i < 64; i += 2) stripes.Pixels()[i] = {200, 0, 0, 255};
  const Pixel mean = stripes.Scaled({1, 1}).At(0, 0);
  EXPECT_THAT(mean, testing::FieldsAre(200, 0, 0, testing::AnyOf(127, 128)));
  EXPECT_EQ(Image({400, 100}).ShrunkToFit({100, 100}).Size(), IVec2(100, 25));
}

TEST_F(ImageTest, ACropIsClearBeyondTheEdge) {
  Image image({2, 2});
  image.At(0, 1) = ToPixel(kWhite);
  Image expected({3, 2});
  expected.At(1, 0) = ToPixel(kWhite);
  // Result pixel (x, y) comes from source (x - 1, y + 1), so the white pixel at (0, 1) lands on
  // (1, 0).
  EXPECT_EQ(image.Cropped({-1, 1}, {3, 2}), expected);
  EXPECT_EQ(image.Cropped({5, 0}, {1, 1}), Image({1, 1}));
}

TEST(AssetsTest, DrawsPicturesAtAnySizeAndNamesWhatIsMissing) {
  const Assets assets;
  const Image coin = assets.LoadImage(Sprite("icons/coin.svg"), {300, 500});
  ASSERT_EQ(coin.Size(), IVec2(300, 300));
  EXPECT_EQ(coin.At(150, 150).a, 255);
  EXPECT_EQ(coin.At(0, 0).a, 0);
  EXPECT_THAT([&] { assets.LoadImage(Sprite("icons/none.svg")); },
              ThrowsMessage<Error>(HasSubstr("icons/none.svg")));
}

TEST(AssetsTest, GeneratesOnceForEachKeyAndType) {
  Assets assets;
  const SharedMesh first = assets.CachedMesh("ball", [] { return Mesh(); });
  // The second generator throws if it is ever run, so the test fails unless the stored mesh is
  // returned. The same key with another type is a separate entry.
  EXPECT_EQ(assets.CachedMesh("ball", []() -> Mesh { throw Error("made twice"); }), first);
  EXPECT_EQ(*assets.Cached("ball", [] { return 7; }), 7);
}

}  // namespace
}  // namespace smithereens
