/*
 * Goes through the shop as a player does, buying, choosing and browsing by clicks, and reads
 * prices and cells directly where a click cannot tell enough. Coins are set just before the shop
 * opens or between clicks, so each test controls what can be afforded. The later part damages
 * saved photos on purpose and checks that the shop skips them, and the last test does the same to
 * the decoder alone.
 */
#include "core/session/signals.h"
#include "engine/inject/signal_bus.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "screens/gallery/cells/face_items.h"
#include "screens/gallery/cells/weapon_item.h"
#include "screens/gallery/gallery_buttons.h"
#include "screens/gallery/gallery_window_mediator.h"
#include "screens/hud/ui_hub.h"
#include "screens/photos/crop_photo_data.h"
#include "screens/photos/stored_photo.h"
#include "support/shop_test.h"
#include "weapons/catalogue/weapons_library.h"

namespace smithereens {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GalleryTest : public ShopTest {
 protected:
  GalleryWindowMediator& Gallery() { return *game.Get<UIHub>().Gallery(); }
  GalleryWeaponItemView& CellOf(WeaponId id) {
    return *FindWeaponItem(Gallery().weaponItems, id).view;
  }
  int PriceOf(WeaponId id) { return game.Get<WeaponsLibrary>()[id].price; }
};

TEST_F(GalleryTest, AWeaponIsRefusedOneCoinShortThenBoughtAndKept) {
  SetCoins(PriceOf(WeaponId::Knife) - 1);
  OpenShop();
  const CanvasGroup& warning = *CellOf(WeaponId::Knife).notEnoughMoneyCg;
  // The second press comes 0.9 seconds after the first and must show the warning in full again. It
  // has to be gone 0.6 seconds after that.
  game.Run("click WeaponKnife\nwait 0.9\nclick WeaponKnife\nexpect window == GalleryWindow");
  EXPECT_EQ(warning.alpha, 1);
  game.Wait(0.6);
  EXPECT_EQ(warning.alpha, 0);
  EXPECT_FALSE(Owns(WeaponId::Knife));

  SetCoins(PriceOf(WeaponId::Knife));
  game.Run("click WeaponKnife\nexpect coins == 0\nexpect weapon == Knife");
  ExpectBackInPlay();
  EXPECT_THAT(Events("get_weapon"), ElementsAre("get_weapon placement=buy_weapon weapon=Knife"));

  game.Restart();
  game.Run("start\nexpect weapon == Knife");
  OpenShop();
  // Going to another weapon and back with no coins shows that an owned weapon is chosen without
  // being paid for again.
  game.Run("click WeaponTap\nwait 0.5\nexpect weapon == Tap");
  OpenShop();
  game.Run("click WeaponKnife\nexpect weapon == Knife\nexpect coins == 0");
}

TEST_F(GalleryTest, ItHasACellForAllThatCanBeHadAndRemembersItsTab) {
  game.Run("click Shop\nwait 0.3");
  EXPECT_TRUE(CanClick("WeaponTap"));
  std::vector<WeaponId> sold, shown;
  for (const auto& [id, weapon] : game.Get<WeaponsLibrary>().Weapons()) {
    // The drawn weapon is the one entry in the library without a cell. The rest must appear in the
    // library's own order, as the two lists are compared as they stand.
    if (id != WeaponId::DrawWeapon) sold.push_back(id);
  }
  for (const auto& item : Gallery().weaponItems) shown.push_back(item->Id());
  EXPECT_EQ(shown, sold);
  EXPECT_EQ(Gallery().locationItems.size(), EnumUtility::GetValues<LocationId>().size());
  EXPECT_EQ(Gallery().characterItems.size(), EnumUtility::GetValues<CharacterId>().size());

  EXPECT_FALSE(CanClick("WeaponBFG"));
  // Scrolls over 0.2 seconds, so the cell can be clicked only after a wait. The call without a
  // time, in the next test, needs a single step.
  Gallery().ScrollToWeapon(WeaponId::BFG, 0.2f);
  game.Wait(0.6);
  EXPECT_TRUE(CanClick("WeaponBFG"));

  game.Run("click FacesTab\nclick LocationsTab\nclick Close\nwait 0.5\nclick Shop\nwait 0.3");
  EXPECT_TRUE(CanClick("LocationSpace"));
  EXPECT_FALSE(CanClick("WeaponBFG"));
  // The faces tab reports nothing. Reopening reports the shop itself, though it comes up on the
  // remembered locations tab.
  EXPECT_THAT(Events("ui"), ElementsAre("ui ui=shop", "ui ui=shop_location", "ui ui=shop"));
}

TEST_F(GalleryTest, TheOperationsThatNoCellCallsStillWork) {
  SetCoins(0);
  OpenShop();
  GalleryWindowMediator& gallery = Gallery();
  gallery.EnableWindowInteraction(false);
  EXPECT_FALSE(CanClick("WeaponTap"));
  gallery.EnableWindowInteraction(true);
  EXPECT_TRUE(CanClick("WeaponTap"));

  EXPECT_FALSE(CanClick("WeaponBFG"));
  gallery.ScrollToWeapon(WeaponId::BFG);
  game.Step();
  EXPECT_TRUE(CanClick("WeaponBFG"));

  EXPECT_FALSE(gallery.CanUnlockWeapon(WeaponId::Knife));
  SetCoins(PriceOf(WeaponId::Knife));
  EXPECT_TRUE(gallery.CanUnlockWeapon(WeaponId::Knife));
  // Tap is owned already, so no amount of coins makes it something to unlock.
  EXPECT_FALSE(gallery.CanUnlockWeapon(WeaponId::Tap));

  // Stays empty until the callback runs, which tells a missing call from a call with false.
  std::optional<bool> earned;
  gallery.ShowNewWeaponRewarded({gallery, [&](bool result) { earned = result; }});
  WatchAdvertisement();
  EXPECT_EQ(earned, true);
  EXPECT_THAT(Events("video_ads_available"), ElementsAre(HasSubstr("placement=ads_new_weapon")));
  game.Run("expect window == GalleryWindow");
}

TEST_F(GalleryTest, WhileAWeaponIsAffordableTheDotShowsAndTheDearestCellBounces) {
  const CanvasGroup& dot = *game.Find<GalleryOpenButtonView>()->notificationIcon;
  EXPECT_EQ(dot.alpha, 0);
  SetCoins(PriceOf(WeaponId::Tennis_Ball));
  OpenShop();
  const GalleryWeaponItemView& cell = CellOf(WeaponId::BFG);
  game.WaitUntil([&] { return cell.bounceTarget->LocalScale().x > 1.05f; }, 3, "the bounce");
  EXPECT_EQ(dot.alpha, 1);

  SetCoins(0);
  game.Wait(0.6);
  EXPECT_EQ(dot.alpha, 0);
  // The bounce must end at exactly the resting scale when the coins go. The icon is compared with
  // that of another cell, which serves as the resting position.
  EXPECT_EQ(cell.bounceTarget->LocalScale(), Vec3(1));
  EXPECT_EQ(cell.iconTarget->LocalPosition(), CellOf(WeaponId::AK).iconTarget->LocalPosition());
}

TEST_F(GalleryTest, TheSpinButtonsGiveWayToTheListOnceEverythingIsUnlocked) {
  OpenShop();
  const auto listHeight = [this] { return Gallery().weaponScroll->viewport->Size().y; };
  const float before = listHeight();
  UnlockEverything();
  // The second pass reloads the scene, so the layout must be right both when the last unlock
  // happens and when the shop is built with everything owned.
  for (const bool reloaded : {false, true}) {
    if (reloaded) game.Run("resume\nclick Restart\nwait 0.5\nresume\nclick Shop");
    game.Wait(0.3);
    EXPECT_THAT(FindUiObjects(game.GetWorld(), "FreeSpin"), testing::IsEmpty());
    EXPECT_THAT(FindUiObjects(game.GetWorld(), "AdSpin"), testing::IsEmpty());
    EXPECT_GT(listHeight(), before + 150);
  }
}

TEST_F(GalleryTest, ADamagedPhotoIsLeftOutAndTheOthersCanBeWorn) {
  constexpr Pixel kRed{255, 0, 0, 255};
  const std::string red = StoredPhoto::Encode(Image({30, 40}, kRed));
  CropPhotoData& photos = Profile().CropPhotoData();
  // The four photos get the ids 0 to 3. Only id 1 is whole: the first is not Base64, the third is
  // cut short, and the fourth claims 2^60 pixels, far more than its data holds.
  photos.SavePhoto("not Base64!!", 1, 1);
  photos.SavePhoto(red, 105, 140);
  photos.SavePhoto(red.substr(0, 400), 105, 140);
  photos.SavePhoto(red, 1 << 30, 1 << 30);
  photos.SetupSelectedId(CropPhotoData::kNoPhoto);

  Texture worn;
  const Subscription wearing = game.Get<SignalBus>().On<SelectFaceInGallerySignal>().Subscribe(
      [&](const SelectFaceInGallerySignal& signal) { worn = signal.faceTexture; });
  OpenShop("FacesTab");
  EXPECT_THAT(log.errors,
              ElementsAre(HasSubstr("photo 0"), HasSubstr("photo 2"), HasSubstr("photo 3")));
  // Cell numbers are one above the photo ids, so Face2 is id 1. Face5 has no photo behind it at
  // all.
  for (const char* cell : {"Face1", "Face3", "Face4", "Face5"}) EXPECT_FALSE(CanClick(cell));

  // Pressing the face already worn leaves the shop open, so the default face does nothing here,
  // and Face2 does nothing in the second visit below.
  game.Run("click DefaultFace\nwait 0.3\nexpect window == GalleryWindow\nclick Face2");
  ExpectBackInPlay();
  EXPECT_EQ(photos.SelectedId(), 1);

  OpenShop("FacesTab");
  // A point near the middle of a 105 by 140 picture. It would lie outside the 30 by 40 image that
  // was encoded, so the photo was enlarged when stored.
  EXPECT_EQ(worn.GetImage().At(50, 70), kRed);
  game.Run("click Face2\nwait 0.3\nexpect window == GalleryWindow\nclick DefaultFace");
  ExpectBackInPlay();
  EXPECT_EQ(photos.SelectedId(), CropPhotoData::kNoPhoto);
  log.errors.clear();
}

TEST(StoredPhotoTest, DecodesTheBottomRowFirstAndRefusesWhatIsDamaged) {
  const Image picture =
      StoredPhoto::Decode({.savedPhoto = "AQIDBPv//v0=", .width = 1, .height = 2});
  // With a height of two, row 1 is the bottom one and receives the first four bytes.
  EXPECT_EQ(picture.At(0, 1), (Pixel{1, 2, 3, 4}));
  EXPECT_EQ(picture.At(0, 0), (Pixel{251, 255, 254, 253}));

  // One pixel needs exactly four bytes. Among these are a text with only three, padding that is
  // short, in the middle or too long, and characters outside the Base64 alphabet.
  for (const char* text :
       {"", "====", "AQID", "AQIDBA=", "AQ==BA==", "AQID\xff\xff==", "AQIDB==="}) {
    EXPECT_THROW(StoredPhoto::Decode({.savedPhoto = text, .width = 1, .height = 1}), Error) << text;
  }
  // The text is right for one pixel, so only the sides can be at fault. 65536 squared is 2^32,
  // which wraps to 0 in 32 bits and could slip past a careless size check.
  for (const int side : {0, -1, 65536}) {
    EXPECT_THROW(StoredPhoto::Decode({.savedPhoto = "AQIDBA==", .width = side, .height = side}),
                 Error);
  }
}

}  // namespace
}  // namespace smithereens
