/*
 * Shows and handles the cells whose locked entries are opened by a rewarded advertisement. Refresh
 * reads the entry's data and picks the cell's state; a click either uses an open entry at once or
 * asks the mediator for the advertisement, whose result arrives in UnlockIf. Selection and
 * unlocking are read afresh from the location manager or the mediator, so the items hold no copy
 * of them.
 */
#include "screens/gallery/cells/rewarded_items.h"

#include "engine/scene/scene_object.h"
#include "progression/characters/characters_library.h"
#include "progression/locations/location_info_provider.h"
#include "progression/locations/location_manager.h"
#include "screens/gallery/gallery_window_mediator.h"

namespace smithereens {

void GalleryRewardedItemView::SetState(State state) {
  GalleryItemView::SetState(state);
  name->SetEnabled(state == State::Owned);
  adsPart->SetActive(state == State::Locked);
}

void GalleryLocationItem::Construct(ILocationManager& locationManager,
                                    ILocationInfoProvider& locationInfoProvider) {
  _locationManager = &locationManager;
  _locationInfoProvider = &locationInfoProvider;
}

bool GalleryLocationItem::IsSelected() const { return _locationManager->CurrentLocation() == id; }
bool GalleryLocationItem::IsUnlocked() const { return _locationManager->IsUnlocked(id); }

void GalleryLocationItem::Refresh() {
  const LocationConfig& location = _locationInfoProvider->GetInfo(id);
  view->SetIcon(location.locationPicture);
  view->SetName(location.name);
  // Selection is tested first, so a selected location looks selected whether or not it counts as
  // unlocked.
  if (IsSelected()) return view->SetUnlockedSelected();
  IsUnlocked() ? view->SetUnlockedUnselected() : view->SetLocked();
}

void GalleryLocationItem::OnClick() {
  if (!IsSelected() && !IsUnlocked()) {
    // The advertisement path leaves here; UnlockIf does its own analytics and selection, and asks
    // for no interstitial.
    return mediator->ShowNewLocationRewarded({*this, [this](bool earned) { UnlockIf(earned); }});
  }
  mediator->SendGetLocationAnalyticsEvent(id);
  mediator->ShowLocationInterstitial();
  IsSelected() ? mediator->OpenGameWindow() : mediator->SelectLocation(id);
}

// Without a reward nothing is unlocked or selected. Otherwise the location is unlocked before it
// is selected.
void GalleryLocationItem::UnlockIf(bool earned) {
  if (!earned) return;
  mediator->UnlockLocation(id);
  mediator->SendGetLocationAnalyticsEvent(id);
  mediator->SelectLocation(id);
}

bool GalleryCharacterItem::IsSelected() const { return mediator->GetCurrentCharacter() == id; }
bool GalleryCharacterItem::IsUnlocked() const { return mediator->IsCharacterUnlocked(id); }

void GalleryCharacterItem::Refresh() {
  const store::CharacterData& character = (*_characters)[id];
  view->SetIcon(character.sprite);
  view->SetName(character.name);
  if (IsSelected()) return view->SetUnlockedSelected();
  IsUnlocked() ? view->SetUnlockedUnselected() : view->SetLockedForReward();
}

void GalleryCharacterItem::OnClick() {
  if (IsSelected() || IsUnlocked()) return Play();
  mediator->ShowNewCharacterRewarded({*this, [this](bool earned) { UnlockIf(earned); }});
}

void GalleryCharacterItem::UnlockIf(bool earned) {
  if (!earned) return;
  mediator->UnlockCharacter(id);
  Play();
}

// Reselecting the current character is skipped, but the game window opens either way.
void GalleryCharacterItem::Play() {
  if (!IsSelected()) mediator->SelectCharacter(id);
  mediator->OpenGameWindow();
}

}  // namespace smithereens
