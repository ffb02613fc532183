#include "engine/render/image.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/base/error.h"
#include "engine/platform/storage/folders.h"
#include "engine/render/assets.h"

namespace smithereens {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

// Both are 16 x 8 and black, with the top left quarter white.
const std::string kJpeg = FromHex(
    "ffd8ffe000104a46494600010100000100010000ffdb0043000d090a0b0a080d0b0a0b0e0e0d0f132015131212"
    "13271c1e17202e2931302e292d2c333a4a3e333646372c2d405741464c4e525352323e5a615a50604a51524fff"
    "c0000b080008001001011100ffc4001500010100000000000000000000000000000007ffc40018100002030000"
    "0000000000000000000000001765a4e2ffda0008010100003f0037206e60981fffd9");
const std::string kWebP = FromHex(
    "524946462a000000574542505650384c1e0000002f0fc001000f30fff33ffff31f785090b60133ffa6ff3c44f4"
    "7f0288f501");

std::string JpegWithOrientation(int orientation) {
  const std::string exif = FromHex(fmt::format(
      "ffe100224578696600004d4d002a00000008000101120003000000010{:03x}000000000000", orientation));
  return std::string(kJpeg).insert(2, exif);
}

class ImageTest : public testing::Test {
 protected:
  std::filesystem::path Write(const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::string Png(const Image& image) {
    image.SavePng(path);
    return Assets(folder.Path()).ReadText("photo");
  }

  TemporaryFolder folder;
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
    const IVec2 at = corner * (photo.Size() - 1);
    EXPECT_GT(photo.At(at.x, at.y).r, 200);
    ++orientation;
  }
}

TEST_F(ImageTest, RefusesWhatIsNotAWholePictureOfASaneSize) {
  const std::string png = Png(Image({4, 4}));
  const std::pair<std::string, const char*> cases[] = {
      {"", "not a PNG"},
      {"<svg width='4' height='4'></svg>", "not a PNG"},
      {png.substr(0, png.size() - 5), "cut short"},
      {kJpeg.substr(0, kJpeg.size() - 4), "cut short"},
      {kWebP.substr(0, kWebP.size() - 2), "cut short"},
      {std::string(png).replace(16, 8, FromHex("ffffffffffffffff")), "too many"},
      {std::string(kJpeg).replace(94, 4, FromHex("27112710")), "10000 x 10001"},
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

TEST_F(ImageTest, ScalingAveragesWithoutTakingColourFromClearPixels) {
  Image stripes({8, 8}, {0, 255, 0, 0});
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
  EXPECT_EQ(assets.CachedMesh("ball", []() -> Mesh { throw Error("made twice"); }), first);
  EXPECT_EQ(*assets.Cached("ball", [] { return 7; }), 7);
}

}  // namespace
}  // namespace smithereens
