#pragma once

#include "core/windows/fading_window.h"
#include "engine/base/subscription_group.h"
#include "engine/scene/scene_object.h"
#include "progression/characters/character_id.h"

namespace smithereens {

class AdsExtendedService;
class Button;
class GameAnalytics;
class ICharacterPromotion;
class ImageGraphic;
class TextGraphic;
struct CharactersLibrary;

struct OfferId {
  CharacterId id;
};

class CharacterWindowView final : public Component {
 public:
  // Puts an instance of the template in place of the last one.
  void SetCharacter(const Template& character);
  void RemoveCharacter();

  Ref<SceneObject> characterModelPlace;
  Ref<CanvasGroup> windowGroup;
  Ref<ImageGraphic> picture;
  Ref<TextGraphic> characterName;

 private:
  Ref<SceneObject> _character;
};

// Ends a hero trial: the player keeps the character for an advertisement, or gives it back.
class CharacterWindow final : public FadingWindow, public IDataWindow<OfferId> {
 public:
  void Construct(CharactersLibrary& library, AdsExtendedService& ads,
                 ICharacterPromotion& promotion, GameAnalytics& analytics);

  using FadingWindow::Show;
  Task<> Show(OfferId offer) override;
  Task<> Hide() override;

  Ref<CharacterWindowView> view;
  Ref<Button> skip;
  Ref<Button> get;

 private:
  CanvasGroup& WindowGroup() const override { return *view->windowGroup; }
  void Skip();
  void Get();
  void ReturnToGame();

  const CharactersLibrary* _library = nullptr;
  AdsExtendedService* _ads = nullptr;
  ICharacterPromotion* _promotion = nullptr;
  GameAnalytics* _analytics = nullptr;
  CharacterId _offerCharacterId = CharacterId::Huggy;
  SubscriptionGroup _answers;  // Until one has been given.
};

}  // namespace smithereens
