#pragma once

#include "core/widgets/buttons.h"
#include "progression/characters/character_id.h"
#include "progression/locations/location_id.h"
#include "screens/gallery/cells/item_view.h"

namespace smithereens {

class GalleryWindowMediator;
class ILocationInfoProvider;
class ILocationManager;
struct CharactersLibrary;

// The cell of something that an advertisement unlocks. It is named only while it is owned and not
// selected.
class GalleryRewardedItemView : public GalleryItemView {
 public:
  Ref<SceneObject> adsPart;

 protected:
  void SetState(State state) final;
};

class GalleryLocationItemView final : public GalleryRewardedItemView {
 public:
  void SetLocked() { SetState(State::Locked); }
};

class GalleryCharacterItemView final : public GalleryRewardedItemView {
 public:
  void SetLockedForReward() { SetState(State::Locked); }
};

// Moves the game to its location, after an advertisement if that is locked.
class GalleryLocationItem final : public BaseButton {
 public:
  void Construct(ILocationManager& locationManager, ILocationInfoProvider& locationInfoProvider);

  bool IsSelected() const;
  bool IsUnlocked() const;
  void Refresh();

  LocationId id = LocationId::Basement;
  Ref<GalleryLocationItemView> view;
  Ref<GalleryWindowMediator> mediator;

 private:
  void OnClick() override;
  void UnlockIf(bool earned);

  ILocationManager* _locationManager = nullptr;
  ILocationInfoProvider* _locationInfoProvider = nullptr;
};

// Makes the puppet its character, after an advertisement if that is locked.
class GalleryCharacterItem final : public BaseButton {
 public:
  void Construct(CharactersLibrary& characters) { _characters = &characters; }

  bool IsSelected() const;
  bool IsUnlocked() const;
  void Refresh();

  CharacterId id = CharacterId::Stickman;
  Ref<GalleryCharacterItemView> view;
  Ref<GalleryWindowMediator> mediator;

 private:
  void OnClick() override;
  void UnlockIf(bool earned);
  void Play();

  const CharactersLibrary* _characters = nullptr;
};

}  // namespace smithereens
