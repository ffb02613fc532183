/*
 * Declares the window for three kinds of gift, each with its own data type that picks the matching
 * Show. All three share one countdown, one button and one way of applying the gift. Unlocking
 * happens on opening, so the countdown decides only when the player is switched over.
 */
#pragma once

#include <optional>

#include "core/widgets/buttons.h"
#include "core/windows/base_window.h"
#include "progression/characters/character_id.h"
#include "progression/locations/location_id.h"

namespace smithereens {

class LocationPlusCharacterMediator;
struct LocationPlusCharacterPromotionConfig;

struct LocationPlusCharacterDto {
  // The type is written with its namespace because the member takes the same name.
  smithereens::LocationId LocationId;
  smithereens::CharacterId CharacterId;
};

struct LocationDto {
  LocationId Id;
};

struct CharacterDto {
  CharacterId Id;
};

class LocationPlusCharacterGetButton final : public EventButton {};

// Gives a location, a character or both as it opens, and switches to them at a press of its button
// or after a countdown.
class LocationPlusCharacterWindow final : public BaseCameraWindow,
                                          public IDataWindow<LocationPlusCharacterDto>,
                                          public IDataWindow<LocationDto>,
                                          public IDataWindow<CharacterDto> {
 public:
  void Construct(LocationPlusCharacterPromotionConfig& config) { _config = &config; }
  void Update() override;

  using BaseCameraWindow::Show;
  // These overloads would hide the base class's Show without arguments, hence the using line
  // above.
  Task<> Show(LocationPlusCharacterDto gift) override;
  Task<> Show(LocationDto gift) override;
  Task<> Show(CharacterDto gift) override;
  Task<> Hide() override;

  Ref<LocationPlusCharacterMediator> mediator;
  Ref<LocationPlusCharacterGetButton> getButton;
  Ref<TextGraphic> promoText;

 private:
  void GiveLocation(LocationId id);
  void GiveCharacter(CharacterId id);
  Task<> Announce(std::string_view text);
  void ApplyPromotion();

  const LocationPlusCharacterPromotionConfig* _config = nullptr;
  // Set by GiveLocation and GiveCharacter and emptied by Hide; an empty one means that the gift
  // has no such half.
  std::optional<LocationId> _promotedLocation;
  std::optional<CharacterId> _promotedCharacter;
  Subscription _getPress;
  float _time = 0;  // Seconds left.
  // True from Announce until the gift is applied or the window is hidden.
  bool _timerActive = false;
};

}  // namespace smithereens
