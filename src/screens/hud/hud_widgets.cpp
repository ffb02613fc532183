/*
 * Holds the small HUD parts that react to the puppet and the player. The health bar and the coin
 * counter work alike: Start shows the current value, and listeners then follow its changes. The
 * damage indicator and the restart button act on request instead, by a call to Show or Hide and by
 * a press. Injection must come before Start or a press, because the stored pointers are used
 * unchecked.
 */
#include "screens/hud/hud_widgets.h"

#include "core/flow/level_commands.h"
#include "core/helpers/collection_extensions.h"
#include "core/profile/extended_user_profile.h"
#include "core/widgets/progress_bars.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "progression/money/money_service.h"
#include "puppet/lifecycle/puppet_data.h"
#include "puppet/lifecycle/puppet_services.h"
#include "screens/hud/game_window_mediator.h"

namespace smithereens {
namespace {

constexpr float kBounceScale = 1.15f;
constexpr float kBounceStep = 0.15f;  // Seconds.

constexpr float kFlashFade = 0.35f;  // Seconds.
constexpr float kSplatRun = 1.5f;    // Seconds.
constexpr float kSplatStartHeight = 1000;
constexpr float kSplatEndHeight = 1500;

}  // namespace

void HealthProgressBar::Construct(IPuppetHealth& health, IPuppetInfo& puppetInfo) {
  _health = &health;
  _puppetInfo = &puppetInfo;
}

void HealthProgressBar::Start() {
  Listen(_health->OnHealthChange, [this](float health) { bar->SetProgress(health); });
  // A change of puppet carries no health value, so the bar asks for it. Without this it would show
  // the previous puppet's health until the next change.
  Listen(_puppetInfo->OnPuppetChanged, [this] { bar->SetProgress(_health->Health()); });
  bar->SetProgress(_health->Health());
}

void MoneyWidgetView::SetMoneyText(int money) { moneyText->SetText(std::to_string(money)); }

void MoneyWidgetView::Scale() {
  // Coins can arrive faster than the 0.3 seconds that a bounce takes. Without this check several
  // sequences would set the same scale at once.
  if (_bounce.IsActive()) return;
  SceneObject& part = moneyScalePart->Object();
  _bounce = Sequence(*this)
                .Append(ScaleTo(part, kBounceScale, kBounceStep))
                .Append(ScaleTo(part, 1, kBounceStep));
}

void MoneyWidget::Start() {
  // The first amount is set without a bounce, which is kept for real changes.
  SetMoneyCount(_moneyService->Money());
  Listen(_moneyService->OnMoneyChange, [this](int money) {
    SetMoneyCount(money);
    ScaleView();
  });
}

void DamageIndicator::Show() {
  // All splats are switched off and put back to the start height, so that one left over from an
  // earlier hit neither stays visible nor begins at its full 1500.
  for (const auto& effect : damageEffects) {
    effect->SetEnabled(false);
    auto& rect = effect->Object().Get<RectTransform>();
    rect.SetSizeDelta({rect.SizeDelta().x, kSplatStartHeight});
  }
  const Ref<ImageGraphic> chosen = CollectionExtensions::Random(damageEffects, Random());
  chosen->SetEnabled(true);

  auto& rect = chosen->Object().Get<RectTransform>();
  const Vec2 endSize(rect.SizeDelta().x, kSplatEndHeight);
  // The steps run one after the other: the fade takes 0.35 seconds, then the splat grows from 1000
  // to 1500 in 1.5 seconds.
  Sequence(*this)
      .Append(FadeTo(*viewGroup, 1, kFlashFade))
      .Append(TweenTo(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, endSize,
                      kSplatRun));
}

void DamageIndicator::Hide() { FadeTo(*viewGroup, 0, kFlashFade).Link(*this); }

void RestartButton::Construct(RestartLevelCommand& restartLevelCommand,
                              ExtendedUserProfile& userProfile) {
  _restartLevelCommand = &restartLevelCommand;
  _userProfile = &userProfile;
}

void RestartButton::OnClick() {
  mediator->ShowRestartInterstitial({});
  mediator->SendUiRestartAnalyticsEvent();
  _restartLevelCommand->Execute();
  _userProfile->PuppetData().IncreaseReviveCount();
}

}  // namespace smithereens
