/*
 * Holds a set of yes-or-no marks that start false, together with a flag that tells whether the
 * defaults have been set. The flag is saved with the marks.
 */
#pragma once

#include "core/saves/saveable.h"

namespace smithereens {

// Which screens and tutorials the player has met.
class UiData final : public SaveableBase {
 public:
  std::string_view SavedType() const override { return "Game.Data.UiData, Smithereens"; }

  // The flag makes a repeated call harmless to progress. On a new record it is false, so all the
  // marks are cleared and it turns true; a second call returns at once and keeps, say, a
  // _drawTutorialPassed set in between.
  void InitDefaultData(const Clock&) override {
    if (_defaultValuesSet) return;
    *this = {};
    // This must follow the reset, which clears the flag along with everything else.
    _defaultValuesSet = true;
  }

  // The keys carry the leading underscore of the members but are separate strings. Renaming a
  // member leaves the file as it is, while changing a string changes the name under which the
  // value is saved.
  void Describe(Archive& archive) override {
    archive.Member("_defaultValuesSet", _defaultValuesSet);
    archive.Member("_galleryBuyFirstWeapon", _galleryBuyFirstWeapon);
    archive.Member("_drawEnterMenu", _drawEnterMenu);
    archive.Member("_drawTutorialPassed", _drawTutorialPassed);
    archive.Member("_takePhotoEnterMenu", _takePhotoEnterMenu);
    archive.Member("_takePhotoTutorialPassed", _takePhotoTutorialPassed);
  }

  bool GalleryBuyFirstWeapon() const { return _galleryBuyFirstWeapon; }
  bool DrawEnterMenu() const { return _drawEnterMenu; }
  bool DrawTutorialPassed() const { return _drawTutorialPassed; }
  bool TakePhotoEnterMenu() const { return _takePhotoEnterMenu; }
  bool TakePhotoTutorialPassed() const { return _takePhotoTutorialPassed; }

  void SetGalleryBuyFirstWeapon(bool done) { _galleryBuyFirstWeapon = done; }
  void SetDrawEnterMenu(bool done) { _drawEnterMenu = done; }
  void SetDrawTutorialPassed(bool done) { _drawTutorialPassed = done; }
  void SetTakePhotoEnterMenu(bool done) { _takePhotoEnterMenu = done; }
  void SetTakePhotoTutorialPassed(bool done) { _takePhotoTutorialPassed = done; }

 private:
  bool _defaultValuesSet = false;
  bool _galleryBuyFirstWeapon = false;
  bool _drawEnterMenu = false;
  bool _drawTutorialPassed = false;
  bool _takePhotoEnterMenu = false;
  bool _takePhotoTutorialPassed = false;
};

}  // namespace smithereens
