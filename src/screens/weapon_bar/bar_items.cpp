/*
 * Holds the behaviour of the weapon bar's items and their views. Items pass clicks on to the
 * mediator, which does the picking and the opening of windows, while the views change skins, slide
 * and fade. An item needs its weapons library from Construct before a weapon can be set.
 */
#include "screens/weapon_bar/bar_items.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/rect_transform.h"
#include "screens/weapon_bar/new_weapon_keeper.h"
#include "screens/weapon_bar/weapon_bar_mediator.h"
#include "weapons/catalogue/weapons_library.h"

namespace smithereens {

void SelectableItemView::SetSelected(bool isSelected) {
  background->skin = isSelected ? selected : unselected;
  selectionMarks->SetActive(isSelected);
}

void SlidingItemView::Slide(bool shown) {
  const float y = shown ? shownLocalPositionY : hiddenLocalPositionY;
  LocalMoveTo(contentRect->Object(), Axis::Y, y, kBarSlideTime).Link(*this);
}

void OpenedBarItemView::Show() {
  Slide(true);
  FadeTo(*icon, 1, kBarSlideTime).Link(*this);
  CrossFade(*hideBackIcon, *openBackIcon);
}

void OpenedBarItemView::Hide() {
  Slide(false);
  // Show() doesn't bring the indicator back. Only SetWeapon() does, so a slot needs its weapon set
  // again after it was hidden.
  newIndicator->SetActive(false);
  FadeTo(*icon, 0, kBarSlideTime).Link(*this);
  CrossFade(*openBackIcon, *hideBackIcon);
}

void OpenedBarItemView::CrossFade(ImageGraphic& from, ImageGraphic& to) {
  _fadingIn.Kill();  // Or it would outlast the quicker fade that now takes the same picture out.
  // The old picture goes in half the time: at 0.3 seconds it is gone after 0.15, when the new one
  // is still coming in.
  FadeTo(from, 0, fadeTransitionDuration / 2);
  _fadingIn = FadeTo(to, 1, fadeTransitionDuration);
}

void WeaponBarItem::SetWeapon(WeaponId id) {
  _id = id;
  view->icon->skin = (*_weaponsLibrary)[id].Icon();
}

// The click leaves the item's own look alone; Select() and Unselect() change that.
void WeaponBarItem::OnClick() { mediator->PickWeapon(_id); }

void DrawBarItem::OnClick() {
  mediator->SendWeaponAnalyticsEvent(WeaponId::DrawWeapon);
  mediator->OpenDrawWindow();
}

void OpenedBarItem::Construct(INewWeaponKeeper& newWeaponKeeper, WeaponsLibrary& weaponsLibrary) {
  _newWeaponKeeper = &newWeaponKeeper;
  _weaponsLibrary = &weaponsLibrary;
}

void OpenedBarItem::SetWeapon(WeaponId id) {
  _id = id;
  view->icon->skin = (*_weaponsLibrary)[id].Icon();
  // Asked anew each time, because a slot is reused for different weapons and the last one's mark
  // must not stay.
  view->newIndicator->SetActive(_newWeaponKeeper->ContainsWeapon(id));
}

void OpenedBarItem::OnClick() { mediator->PickWeapon(_id); }

void MoreBarItem::OnClick() {
  mediator->SendScrollMenuMoreAnalyticsEvent();
  mediator->OpenGalleryWindow();
}

}  // namespace smithereens
