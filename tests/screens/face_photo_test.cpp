/*
 * Takes photos from a folder or a dropped file through the picker and the crop screen onto the
 * puppet's face, and on into the saved profile. The fixture writes picture files, opens the
 * windows as a player would and reads the result back from the mask's texture or from a picture of
 * the screen. Most test images have one bright quarter, so a short string of four marks tells
 * which way up a photo ended. Files that are cut, huge, slow or not photos at all are used to
 * check what is refused and how.
 */
#include <sys/stat.h>

#include <fstream>

#include "core/flow/level_commands.h"
#include "core/helpers/enum_utility.h"
#include "core/profile/extended_user_profile.h"
#include "core/session/signals.h"
#include "engine/inject/signal_bus.h"
#include "engine/platform/sdk/photo_grid.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_probe.h"
#include "progression/characters/character_manager.h"
#include "screens/cropping/crop_area.h"
#include "screens/cropping/pictrim.h"
#include "screens/photos/crop_photo_data.h"
#include "screens/photos/face_providers.h"
#include "screens/photos/photo_buttons.h"
#include "screens/photos/stored_photo.h"
#include "support/picture_files.h"
#include "support/puppet_test.h"
#include "weapons/cameras/camera_services.h"

namespace smithereens {
namespace {

using testing::ElementsAre;

constexpr Pixel kWhitePixel{255, 255, 255, 255};

// Black, with the top left quarter white.
Image Quartered(IVec2 size) {
  Image image(size, {0, 0, 0, 255});
  for (int y = 0; y < size.y / 2; ++y) std::fill_n(&image.At(0, y), size.x / 2, kWhitePixel);
  return image;
}

// "#" for each bright one of the top left, top right, bottom left and bottom right.
std::string Quarters(const std::function<Pixel(Vec2 sign)>& pixelAt) {
  std::string quarters;
  for (const Vec2& sign : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    const Pixel pixel = pixelAt(sign);
    // A pixel is bright when its weakest channel is above 150 and dark when its red is below 90.
    // Anything between gives "?", which matches no expected string, so a sample on a blurred
    // border fails the test instead of passing by luck.
    quarters += std::min({pixel.r, pixel.g, pixel.b}) > 150 ? '#' : pixel.r < 90 ? '.' : '?';
  }
  return quarters;
}

std::string Quarters(const Image& image) {
  return Quarters([&](Vec2 sign) {
    // Samples at 0.2 and 0.8 of each side, well inside the quarters and clear of the borders where
    // they meet.
    const IVec2 at((0.5f + 0.3f * sign) * Vec2(image.Size()));
    return image.At(at.x, at.y);
  });
}

class FacePhotoTest : public PuppetTest {
 protected:
  CropPhotoData& Photos() { return game.Get<ExtendedUserProfile>().CropPhotoData(); }
  Pictrim& CropScreen() { return Pictrim::Instance(game.GetWorld()); }
  MeshRenderer& Mask() { return *game.Find<GalleryFaceRenderProvider>()->meshRenderer; }
  // Both halves matter: the photo mask is drawn, and the puppet's own face part is gone from the
  // scene.
  bool WearsPhoto() { return Mask().IsEnabled() && !game.Find<FacePartProvider>(); }
  bool Shows(std::string_view name) {
    return !FindUiObjects(game.GetHost().FrontWorld(), name).empty();
  }

  // As the player sees them on the puppet's head, once it looks at the camera: a puppet left alone
  // turns to walk between its stops.
  std::string QuartersOnFace() {
    const SceneObject& mask = Mask().Object();
    const Vec3 eye = game.Get<ICameraService>().Main().Object().Position();
    // A dot product above 0.9 means the face is within about 26 degrees of the camera. Sampling a
    // head turned further could hit its side or the background.
    game.WaitUntil(
        [&] { return glm::dot(mask.Forward(), Normalize(eye - mask.Position())) > 0.9f; }, 30,
        "the face to turn to the camera");
    const Image screen = game.TakePicture();
    // A point just behind the foremost part of the mask's mesh, so the four samples around it lie
    // close to the visible surface.
    const Vec3 center = mask.TransformPoint({0, 0, Mask().mesh->ComputeBounds().max.z - 0.05f});
    return Quarters([&](Vec2 sign) {
      // The vertical sign is flipped because image rows run downwards and the world's y runs
      // upwards. Scaling by the mask keeps the samples on the face for characters of different
      // sizes.
      const Vec3 offset = Vec3(sign.x, -sign.y, 0) * 0.13f * mask.LocalScale().y;
      const IVec2 at(PlaceOf(center + offset) * Vec2(screen.Size()));
      return screen.At(at.x, at.y);
    });
  }

  std::filesystem::path Pictures() {
    // Does nothing if the folder is there already, so each helper can ask for the path without
    // caring who came first.
    std::filesystem::create_directories(game.GetPlatform().folders.pictures);
    return game.GetPlatform().folders.pictures;
  }

  void WritePicture(const std::string& name, const std::string& bytes) {
    // The stream is a temporary, closed at the end of the statement, so the bytes are written out
    // before the picker can look for them.
    std::ofstream(Pictures() / name, std::ios::binary) << bytes;
  }

  // As a player finds its button: it comes with the second death of a run.
  void OpenWindow() {
    // Stops fighting as soon as the button shows, so a second visit in the same test costs no
    // further deaths.
    for (int fight = 0; fight < 2 && !Shows("Photo"); ++fight) game.Run("attack 60\nresume");
    game.Run("wait 0.3\nclick Photo\nwait 0.3");
  }

  void OpenPicker() {
    // With a photo already on the crop screen, the way back to the picker leads through its return
    // button.
    if (CropScreen().IsOpen()) game.Click("ReturnToPick");
    game.Click("PickPhoto");
    game.Step();
  }

  void Pick(const std::string& name) {
    OpenPicker();
    game.Click(name);
    game.Wait(0.4);
  }
};

TEST_F(FacePhotoTest, ASidewaysJpegGoesOnThePuppetUprightAndIsStillThereAfterARestart) {
  // The space, "#", "%" and "?" have meanings of their own in a URL and would break a path put
  // into one unescaped. The extension in capitals must be accepted too.
  const std::string name = "me #1 100%?.JPG";
  // Orientation 6 asks for a quarter turn clockwise on display, so the 8 by 16 expected below is
  // the size after turning.
  WritePicture(name, JpegWithOrientation(6));
  OpenWindow();
  EXPECT_EQ(CropScreen().buttonText->Text(), "USE MY PHOTO");
  Pick(name);
  EXPECT_EQ(CropScreen().buttonText->Text(), "ANOTHER PHOTO");
  EXPECT_EQ(CropScreen().area->ShownImage().Size(), IVec2(8, 16));

  game.Run("drag 0.75 0.625 0.8 0.7 0.1\nclick Crop\nwait 1.5");
  EXPECT_TRUE(WearsPhoto());
  EXPECT_EQ(Mask().material.texture.Size(), IVec2(8, 10));
  EXPECT_EQ(QuartersOnFace(), ".#..");

  game.Restart();
  game.Run("start");
  // A restart brings back the puppet's own face. The saved photo is not lost, only waiting in the
  // shop to be chosen again.
  EXPECT_FALSE(WearsPhoto() || Shows("ClearFace"));
  const auto openFaces = "wait 0.3\nclick Shop\nwait 0.6\nclick FacesTab\nwait 0.3";
  game.Run(openFaces);
  game.Run("click Face1\nresume\nwait 0.5");
  EXPECT_EQ(QuartersOnFace(), ".#..");
  EXPECT_TRUE(Shows("ClearFace"));

  game.Run(openFaces);
  game.Click("DefaultFace");
  EXPECT_FALSE(WearsPhoto());
}

// A new puppet, of another character or in another place, comes with its own face, and the HUD
// offers to clear a photo only while one is on.
TEST_F(FacePhotoTest, ThePhotoIsInFrontOfEveryCharactersFaceUntilItIsCleared) {
  const auto putOn = [&] {
    // Fires the signal straight away, without the crop screen, so this test depends only on how
    // the puppet puts a photo on.
    game.Get<SignalBus>().Fire(SelectFaceInGallerySignal{Texture(Quartered({30, 40}))});
  };
  for (const CharacterId id : EnumUtility::GetValues<CharacterId>()) {
    SCOPED_TRACE(EnumUtility::GetName(id));
    game.Get<ICharacterManager>().Apply(id);
    game.Step(2);
    EXPECT_FALSE(WearsPhoto() || Shows("ClearFace"));
    putOn();
    EXPECT_EQ(QuartersOnFace(), "#...");
    EXPECT_TRUE(Shows("ClearFace"));
  }
  game.Run("use location Space");
  EXPECT_FALSE(WearsPhoto() || Shows("ClearFace"));
  putOn();
  game.Run("wait 0.3\nclick ClearFace");
  EXPECT_TRUE(!Mask().IsEnabled() && game.Find<FacePartProvider>());
  EXPECT_FALSE(Shows("ClearFace"));

  // Clearing only hides the mask, and its texture stays until it is destroyed explicitly.
  ASSERT_TRUE(Mask().material.texture);
  game.Find<GalleryFaceRenderProvider>()->DestroyOldTexture();
  EXPECT_FALSE(Mask().material.texture);
}

TEST_F(FacePhotoTest, TheFirstCropIsFreeAndEachLaterPressAsksForOneAdvertisement) {
  Quartered({60, 80}).SavePng(Pictures() / "a.png");
  OpenWindow();
  // Crops without picking anything, so what the crop screen offers by itself must be usable, and
  // no advertisement stands in the way.
  game.Click("Crop");
  EXPECT_TRUE(WearsPhoto());
  EXPECT_EQ(Photos().SelectedId(), 0);

  OpenWindow();
  Pick("a.png");
  Pick("a.png");
  // One second is too short to earn the reward. The press is counted, which makes two crops, but
  // nothing is saved and the screen stays open with the rotated picture.
  game.Run("click Rotate\nclick Crop\nwait 1\nclick CloseAd\nwait 0.2");
  EXPECT_TRUE(CropScreen().IsOpen());
  EXPECT_EQ(Photos().CropCount(), 2);
  EXPECT_EQ(Photos().SavedPhotoCount(), 1);

  game.Run("click Crop\nwait 3.1\nclick CloseAd\nwait 0.3\nexpect window == GameWindow");
  EXPECT_EQ(Photos().CropCount(), 3);
  EXPECT_EQ(Photos().SelectedId(), 1);
  // The bright quarter has moved from top left to top right, so the one rotation made before the
  // failed attempt was kept and was not applied twice.
  EXPECT_EQ(Quarters(Mask().material.texture.GetImage()), ".#..");
}

TEST_F(FacePhotoTest, ABadFileIsReportedAndTheNextPickIsShrunkToATexture) {
  WritePicture("cut.jpg", kJpeg.substr(0, 100));
  WritePicture("notes.txt", "");
  OpenWindow();
  OpenPicker();
  EXPECT_FALSE(Shows("notes.txt"));
  game.Run("click Close\nwait 0.4\nexpect window == TakePhotoWindow");

  Pick("cut.jpg");
  // Takes the errors out and leaves the log empty, so a later check sees only what came after.
  EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("Failed to load texture url:file://" +
                                                         (Pictures() / "cut.jpg").string()));
  EXPECT_FALSE(CropScreen().IsOpen() || Photos().CustomImageWasSelectedAtLeastOnce());

  // Saved outside the pictures folder, so it can only arrive by being dropped. Its 4096 by 64
  // pixels are halved on both sides to 2048 by 32.
  Quartered({4096, 64}).SavePng(game.DataFolder() / "wide.png");
  OpenPicker();
  game.GetHost().DropFile(game.DataFolder() / "wide.png");
  game.Wait(0.4);
  EXPECT_EQ(CropScreen().area->ShownImage().Size(), IVec2(2048, 32));
}

TEST_F(FacePhotoTest, AHugeJpegReachesTheCropScreenWhereAPngAsHugeOrAVastFileIsMarkedUnreadable) {
  // One column more than 4096 by 4096. The JPEG below claims far more pixels and is still
  // accepted, so the two formats are held to different limits.
  Image({4097, 4096}).SavePng(Pictures() / "huge.png");
  WritePicture("huge.jpg", JpegClaiming(10000, 10001));
  // Gigabytes, as a video named .jpg would be, though it starts as a photo does.
  WritePicture("vast.jpg", kJpeg);
  // The 4 is widened before the shift, since 4 << 30 does not fit in a 32-bit int. The file grows
  // to 4 GiB behind a valid beginning, so its first bytes alone would not give it away.
  std::filesystem::resize_file(Pictures() / "vast.jpg", std::uintmax_t{4} << 30);
  OpenWindow();
  OpenPicker();
  game.Wait(1);
  const PhotoGrid& grid = *game.GetHost().OverlayWorld()->FindAll<PhotoGrid>().front();
  const auto isMarked = [&](std::string_view name) {
    // Cells are found by the name of their button's object, which is the file name. The name must
    // be in the grid, as the result is used at once.
    const auto cell = std::ranges::find(
        grid.cells, name, [](const PhotoGrid::Cell& each) { return each.button->Object().Name(); });
    return cell->unreadableMark->IsActive();
  };
  EXPECT_TRUE(isMarked("huge.png"));
  EXPECT_TRUE(isMarked("vast.jpg"));
  EXPECT_FALSE(isMarked("huge.jpg"));

  game.Click("vast.jpg");
  game.Wait(0.4);
  EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("Failed to load texture url:file://" +
                                                         (Pictures() / "vast.jpg").string()));
  EXPECT_FALSE(CropScreen().IsOpen());

  OpenPicker();
  game.Click("huge.jpg");
  game.Wait(0.4);
  ASSERT_TRUE(CropScreen().IsOpen());
  // The longer side is brought to 2048, and the other becomes 2048 * 10000 / 10001 = 2047.8, cut
  // to 2047.
  EXPECT_EQ(CropScreen().area->ShownImage().Size(), IVec2(2047, 2048));
}

TEST_F(FacePhotoTest, NoCropScreenOutlastsItsWindowOrItsScene) {
  WritePicture("late.jpg", kJpeg);
  OpenWindow();
  OpenPicker();
  // Closes the window right after the pick, before the photo has had time to load. Its late
  // arrival must not open a crop screen over the game.
  game.Run("click late.jpg\nclick Close\nwait 0.6\nexpect input == true");
  EXPECT_FALSE(CropScreen().IsOpen());

  OpenWindow();
  // The reference turns false once its object is destroyed, which is how the last line tells that
  // the screen went with its scene.
  const Ref<Pictrim> screen = CropScreen();
  EXPECT_TRUE(screen->IsOpen());
  game.Get<RestartLevelCommand>().Execute();
  game.Run("wait 0.5\nstart");
  EXPECT_FALSE(screen);
}

TEST_F(FacePhotoTest, ThePickerListsNewestFirstAndReachesTheOldestByScrolling) {
  OpenWindow();
  OpenPicker();
  EXPECT_TRUE(Shows("Empty"));
  game.Run("click Close\nwait 0.1");

  for (int age = 0; age < 40; ++age) {
    const std::string name = fmt::format("{}.webp", age);
    // Only the oldest file holds a real picture. The others are empty but are listed all the same,
    // so being listed does not depend on being readable.
    WritePicture(name, age == 39 ? kWebP : "");
    // Sets the ages by hand, an hour apart, because files written in a quick loop could share a
    // time and leave the order undecided.
    std::filesystem::last_write_time(Pictures() / name,
                                     std::chrono::file_clock::now() - std::chrono::hours(age));
  }
  OpenPicker();
  EXPECT_TRUE(Shows("2.webp") && !Shows("39.webp") && !Shows("Empty"));
  for (int swipe = 0; swipe < 3; ++swipe) game.Run("drag 0.5 0.85 0.5 0.15 0.1");
  game.Run("wait 1\nclick 39.webp\nwait 0.4");
  EXPECT_EQ(CropScreen().area->ShownImage().Size(), IVec2(16, 8));
}

// The Pictures folder may be on a share that answers late or never. The frames go on meanwhile, so
// here they do not wait for the work of other threads while the listing is held.
TEST_F(FacePhotoTest, ThePickerLooksForPhotosAsTheGameGoesOnAndFillsOnceTheFolderAnswers) {
  WritePicture("late.jpg", kJpeg);
  OpenWindow();
  game.GetPlatform().files.HoldListing(Pictures());
  game.GetPlatform().clock.stopsForWork = false;
  OpenPicker();
  World& picker = *game.GetHost().OverlayWorld();
  // The frame count is taken while the listing is held, and more than 30 further frames in a
  // second show that the game did not stop for the folder.
  const long frame = picker.FrameCount();
  game.Wait(1);
  EXPECT_GT(picker.FrameCount(), frame + 30);
  EXPECT_TRUE(Shows("Looking") && !Shows("Empty") && !Shows("late.jpg"));
  // The picker must close even though its listing has not answered, and the next one opened starts
  // out looking again.
  game.Run("click Close\nwait 0.4\nexpect window == TakePhotoWindow");

  OpenPicker();
  EXPECT_TRUE(Shows("Looking"));
  game.GetPlatform().files.ReleaseListing();
  // From here the frames wait for other threads once more, so a single step is enough for the
  // released listing to arrive.
  game.GetPlatform().clock.stopsForWork = true;
  game.Step();
  EXPECT_TRUE(Shows("late.jpg") && !Shows("Looking") && !Shows("Empty"));
}

// What is dropped is read on a worker thread, since a pipe or a share may keep a reader waiting.
TEST_F(FacePhotoTest, ADroppedFileThatIsNoPhotoIsToldAndThePickerStaysOpen) {
  const std::filesystem::path pipe = game.DataFolder() / "drop.jpg";
  // Opening a pipe for reading blocks until someone writes to it, and here nobody does. The game
  // must still report it and go on.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  std::filesystem::create_directory(game.DataFolder() / "folder.png");
  std::ofstream(game.DataFolder() / "cut.jpg", std::ios::binary) << kJpeg.substr(0, 100);
  std::ofstream(game.DataFolder() / "notes.txt") << "Not a photo";
  OpenWindow();
  OpenPicker();
  for (const char* name : {"drop.jpg", "folder.png", "cut.jpg", "notes.txt"}) {
    SCOPED_TRACE(name);
    game.GetHost().DropFile(game.DataFolder() / name);
    game.Wait(0.4);
    EXPECT_TRUE(Shows("Unreadable") && !Shows("Hint"));
    EXPECT_FALSE(CropScreen().IsOpen());
  }
  // A real PNG under a text name. A dropped file is judged by its content, and its success also
  // takes the earlier complaint off the screen.
  Quartered({64, 64}).SavePng(game.DataFolder() / "photo.txt");
  game.GetHost().DropFile(game.DataFolder() / "photo.txt");
  game.Wait(0.4);
  EXPECT_TRUE(CropScreen().IsOpen());
  EXPECT_FALSE(Shows("Unreadable"));
}

TEST_F(FacePhotoTest,
       PhotosAreStoredBottomRowFirstWithTheirMipLevelsAndTheEighthReplacesTheOldest) {
  Image picture(StoredPhoto::kSize, kWhitePixel);
  // The bottom left pixel is marked because rows are stored from the bottom up, so its bytes come
  // first. "Man" is "TWFu" in Base64, and the 255s after it give the slashes.
  picture.At(0, picture.Height() - 1) = {'M', 'a', 'n', 255};
  for (int i = 0; i < 8; ++i) game.Get<SignalBus>().Fire(FaceCroppedSignal{Texture(picture)});

  ASSERT_EQ(Photos().SavedPhotoCount(), 7);
  // Eight photos get the ids 0 to 7 and seven are kept, so id 0 has gone. GetPhoto counts from the
  // newest, while the saved list starts with the oldest.
  EXPECT_EQ(Photos().SavedPhotos().front().id, 1);
  const PhotoData& newest = *Photos().GetPhoto(0);
  EXPECT_EQ(newest.id, 7);
  // Each four characters hold three bytes, less two for the padding. The total is that of 105 by
  // 140 pixels of four bytes with every halved level down to 1 by 1: 58800 + 14560 + 3640 + 884 +
  // 192 + 48 + 8 + 4 = 78136.
  EXPECT_EQ(newest.savedPhoto.size() / 4 * 3 - 2, 78'136);
  EXPECT_THAT(newest.savedPhoto, testing::StartsWith("TWFu////"));
  EXPECT_THAT(newest.savedPhoto, testing::EndsWith("/w=="));
  EXPECT_EQ(StoredPhoto::Decode(newest), picture);
}

TEST_F(FacePhotoTest, TheButtonComesWithTheSecondDeathAndStaysOnceItHasBeenUsed) {
  for (int death = 0; death < 2; ++death) {
    // Checked before each of the two deaths, so the button must be absent after the first one as
    // well.
    EXPECT_FALSE(Shows("Photo"));
    BreakDownTo(0);
    game.Run("resume");
  }
  const auto beckons = [&] { return game.Find<TakePhotoOpenButton>()->IsTutorialActive(); };
  EXPECT_TRUE(beckons());
  game.Run("click Photo\nwait 0.3\nresume");
  EXPECT_FALSE(beckons());

  game.Restart();
  game.Run("start");
  // Having been used once is remembered across the restart: the button is there without new deaths
  // and no longer draws attention to itself.
  EXPECT_TRUE(Shows("Photo") && !beckons());
}

}  // namespace
}  // namespace smithereens
