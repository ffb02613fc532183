/*
 * Stands between the gift window and the rest of the game, so that the window's own code needs
 * neither the managers nor the view. The short calls go straight to a manager or a scene
 * reference, and the others are defined in the source file. A picture setter takes an id, finds
 * the sprite with PictureOf and hands it to one of the two preview parts.
 */
#pragma once

#include "core/windows/ui_container.h"
#include "progression/characters/character_manager.h"
#include "progression/gift/location_plus_character_view.h"
#include "progression/locations/location_manager.h"

namespace smithereens {

class AdsExtendedService;
class GameAnalytics;
class IWindowService;
class PuppetRestoreCommand;
class PuppetRestoreFxCommand;
struct CharactersLibrary;
struct LocationsLibrary;

// What the gift window asks of its view and of the game.
class LocationPlusCharacterMediator final : public SelfBindingMediator {
 public:
  void Construct(IWindowService& windows, ILocationManager& locations,
                 ICharacterManager& characters, PuppetRestoreCommand& restore,
                 PuppetRestoreFxCommand& restoreFx, LocationsLibrary& locationsLibrary,
                 CharactersLibrary& charactersLibrary, AdsExtendedService& ads,
                 GameAnalytics& analytics);

  // The window compares this with the given location to decide between selecting and applying.
  LocationId CurrentLocation() const { return _locations->CurrentLocation(); }
  void UnlockLocation(LocationId id) { _locations->Unlock(id); }
  void SelectLocation(LocationId id) { _locations->Select(id); }
  void UnlockCharacter(CharacterId id) { _characters->Unlock(id); }
  void SelectCharacter(CharacterId id) { _characters->Select(id); }
  // Used when the scene stays as it is; SelectCharacter is for the case where a change of location
  // is about to reload it.
  void ApplyCharacter(CharacterId id) { _characters->Apply(id); }

  // Setting a picture also turns the part on, so one that was hidden for a single gift comes back
  // with the next double one.
  void SetMainPartLocation(LocationId id) { mainPart->SetLocation(PictureOf(id)); }
  void SetMainPartCharacter(CharacterId id) { mainPart->SetCharacter(PictureOf(id)); }
  void SetSecondaryPartLocation(LocationId id) { secondaryPart->SetLocation(PictureOf(id)); }
  void SetSecondaryPartCharacter(CharacterId id) { secondaryPart->SetCharacter(PictureOf(id)); }
  void EnableMainPart(bool state) { mainPart->Enable(state); }
  // The window passes false to hide the part that a single gift leaves empty.
  void EnableSecondaryPart(bool state) { secondaryPart->Enable(state); }

  // Returns the tween so that the caller can act when it completes. The fade-out returns nothing,
  // and the window waits for the same duration instead.
  Tween FadeInWindow(float duration) { return view->FadeInWindow(duration); }
  void FadeOutWindow(float duration) { view->FadeOutWindow(duration); }
  void ResetAnimatedParts() { view->ResetAnimatedParts(); }
  void PlayOpenAnimation() { view->PlayOpenAnimation(); }

  void OpenGameWindow();
  void RestorePuppet();
  void RestorePuppetFx();
  void SendPlusPromotionAnalyticsEvent();
  void ShowAdsPlusPromotionInterstitial();
  void ShowAdsPlusPromotionInterstitialWithDelay(float delay);

  Ref<LocationPlusCharacterView> view;
  Ref<MultiplePreview> mainPart;
  Ref<MultiplePreview> secondaryPart;

 private:
  void Bind(IUIContainerWriter& writer) override { writer.Add(*this); }
  const Sprite& PictureOf(LocationId id) const;
  const Sprite& PictureOf(CharacterId id) const;

  // These stay null until Construct.
  IWindowService* _windows = nullptr;
  ILocationManager* _locations = nullptr;
  ICharacterManager* _characters = nullptr;
  PuppetRestoreCommand* _restore = nullptr;
  PuppetRestoreFxCommand* _restoreFx = nullptr;
  const LocationsLibrary* _locationsLibrary = nullptr;
  const CharactersLibrary* _charactersLibrary = nullptr;
  AdsExtendedService* _ads = nullptr;
  GameAnalytics* _analytics = nullptr;
};

}  // namespace smithereens
