/*
 * Asks the player how a hero trial should end and passes the answer to the promotion. Show fills
 * in the picture and name and subscribes both buttons; Skip discards at once, while Get depends on
 * the outcome of a rewarded advertisement. Either way the answer is reported to analytics, the
 * model is removed and the game window opens.
 */
#include "progression/hero_trial/character_window.h"

#include "core/helpers/placements.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "progression/characters/characters_library.h"
#include "progression/hero_trial/character_promotion.h"
#include "screens/hud/game_window.h"
#include "services/ads/ads_extended_service.h"
#include "services/analytics/game_analytics.h"

namespace smithereens {

void CharacterWindowView::SetCharacter(const Template& character) {
  // The last instance goes first, so that two models never share the place.
  RemoveCharacter();
  _character = GetWorld().Instantiate(character, nullptr, characterModelPlace.Get());
  _character->SetLocalPosition({});
}

void CharacterWindowView::RemoveCharacter() {
  if (_character) _character->Destroy();
}

void CharacterWindow::Construct(CharactersLibrary& library, AdsExtendedService& ads,
                                ICharacterPromotion& promotion, GameAnalytics& analytics) {
  _library = &library;
  _ads = &ads;
  _promotion = &promotion;
  _analytics = &analytics;
}

Task<> CharacterWindow::Show(OfferId offer) {
  _offerCharacterId = offer.id;
  const store::CharacterData& character = (*_library)[offer.id];
  view->picture->skin = character.CharacterPicture();
  view->characterName->SetText(character.name);
  _answers.Add(skip->OnClick, [this] { Skip(); });
  _answers.Add(get->OnClick, [this] { Get(); });
  // Calls the base class's Show without arguments, after the window has been filled.
  return Show();
}

Task<> CharacterWindow::Hide() {
  _answers.Clear();
  return FadingWindow::Hide();
}

void CharacterWindow::Skip() {
  _analytics->SendCharacterPromotionEvent(_offerCharacterId, false);
  _promotion->DiscardPromotion();
  ReturnToGame();
}

void CharacterWindow::Get() {
  // Neither button may answer again while the advertisement is running, as its outcome settles the
  // trial.
  _answers.Clear();
  const auto conclude = [this](bool earned) {
    // An advertisement that earns no reward counts as a refusal, and the previous character comes
    // back.
    earned ? _promotion->AcceptPromotion() : _promotion->DiscardPromotion();
    _analytics->SendCharacterPromotionEvent(_offerCharacterId, earned);
    ReturnToGame();
  };
  _ads->ShowRewarded(PlacementsReward::PromotionHero, {*this, conclude});
}

void CharacterWindow::ReturnToGame() {
  view->RemoveCharacter();
  Spawn(Windows().Show<GameWindow>());
}

}  // namespace smithereens
