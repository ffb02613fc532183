#pragma once

#include "core/widgets/buttons.h"
#include "engine/ui/graphics/skin.h"
#include "weapons/catalogue/weapon_id.h"

namespace smithereens {

class ImageGraphic;
class INewWeaponKeeper;
class RectTransform;
class WeaponBarMediator;
struct WeaponsLibrary;

inline constexpr float kBarSlideTime = 0.3f;  // Seconds.

// The two looks of an item that can be the selected one.
class SelectableItemView : public Component {
 public:
  void SetSelected(bool isSelected);

  Ref<ImageGraphic> background;
  Skin selected;
  Skin unselected;
  Ref<SceneObject> selectionMarks;
};

class DrawBarItemView final : public SelectableItemView {};

class WeaponBarItemView final : public SelectableItemView {
 public:
  Ref<ImageGraphic> icon;
};

// An item that sinks out of sight with the bar.
class SlidingItemView : public Component {
 public:
  void Slide(bool shown);

  Ref<RectTransform> contentRect;
  float hiddenLocalPositionY = 0;
  float shownLocalPositionY = 0;
};

class MoreBarItemView final : public SlidingItemView {};

// A slot, which also turns blank as it sinks.
class OpenedBarItemView final : public SlidingItemView {
 public:
  void Show();
  void Hide();

  Ref<ImageGraphic> icon;
  Ref<ImageGraphic> openBackIcon;
  Ref<ImageGraphic> hideBackIcon;
  Ref<SceneObject> newIndicator;
  float fadeTransitionDuration = 0.3f;  // Seconds.

 private:
  void CrossFade(ImageGraphic& from, ImageGraphic& to);

  Tween _fadingIn;
};

class BarSelectableItem : public BaseButton {
 public:
  virtual void Select() = 0;
  virtual void Unselect() = 0;

  Ref<WeaponBarMediator> mediator;
};

class BarFlexibleItem : public BaseButton {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;

  Ref<WeaponBarMediator> mediator;
};

// The weapon in hand or, while that is a drawing, the one before it.
class WeaponBarItem final : public BarSelectableItem {
 public:
  void Construct(WeaponsLibrary& weaponsLibrary) { _weaponsLibrary = &weaponsLibrary; }

  WeaponId Id() const { return _id; }
  void SetWeapon(WeaponId id);
  void Select() override { view->SetSelected(true); }
  void Unselect() override { view->SetSelected(false); }

  Ref<WeaponBarItemView> view;

 private:
  void OnClick() override;

  const WeaponsLibrary* _weaponsLibrary = nullptr;
  WeaponId _id = WeaponId::Tap;
};

// Opens the draw window.
class DrawBarItem final : public BarSelectableItem {
 public:
  void Select() override { view->SetSelected(true); }
  void Unselect() override { view->SetSelected(false); }

  Ref<DrawBarItemView> view;

 private:
  void OnClick() override;
};

// A slot for one of the other weapons.
class OpenedBarItem final : public BarFlexibleItem {
 public:
  void Construct(INewWeaponKeeper& newWeaponKeeper, WeaponsLibrary& weaponsLibrary);

  WeaponId Id() const { return _id; }
  void SetWeapon(WeaponId id);
  void Show() override { view->Show(); }
  void Hide() override { view->Hide(); }

  Ref<OpenedBarItemView> view;

 private:
  void OnClick() override;

  INewWeaponKeeper* _newWeaponKeeper = nullptr;
  const WeaponsLibrary* _weaponsLibrary = nullptr;
  WeaponId _id = WeaponId::Tap;
};

// Opens the gallery.
class MoreBarItem final : public BarFlexibleItem {
 public:
  void Show() override { view->Slide(true); }
  void Hide() override { view->Slide(false); }

  Ref<MoreBarItemView> view;

 private:
  void OnClick() override;
};

}  // namespace smithereens
