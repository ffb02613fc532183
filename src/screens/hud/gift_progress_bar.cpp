/*
 * Turns the total number of puppet deaths into the width of a bar. Start subscribes to deaths and
 * unlocks, and both lead to Refresh, which reads the listeners' state afresh. Refresh passes a
 * fraction from ProgressAt to the view, which tweens its fill to the matching width. Construct has
 * to run before Start, since Start uses the stored pointers at once.
 */
#include "screens/hud/gift_progress_bar.h"

#include <optional>

#include "engine/tween/tweens.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "progression/promotions/promotion_configs.h"
#include "progression/unlocks/unlock_listener.h"
#include "puppet/lifecycle/puppet_services.h"

namespace smithereens {
namespace {

constexpr float kFillTime = 0.25f;  // Seconds.

// How far `deaths` has come from the last gift to the next; nothing once none is left.
std::optional<float> ProgressAt(int deaths, const LocationPlusCharacterPromotionConfig& config) {
  int previous = 0;
  std::optional<int> next;
  // The map is scanned whole, so the result doesn't depend on its order. With thresholds 10, 30
  // and 60 and 15 deaths, previous is 10, next is 30 and the result is 5 / 20 = 0.25.
  for (const auto& [threshold, gift] : config.deathDataMap) {
    if (threshold <= deaths) {
      previous = std::max(previous, threshold);
    } else if (!next || threshold < *next) {
      next = threshold;
    }
  }
  if (next.value_or(0) == 0) return std::nullopt;
  return InverseLerp(previous, *next, deaths);
}

}  // namespace

void LocationPlusCharacterProgressBarView::SetProgress(float progress) {
  auto& fill = progressFill->Object().Get<RectTransform>();
  // Only the width changes: at the default maxWidth of 306, a progress of 0.25 gives 76.5.
  const Vec2 size(maxWidth * progress, fill.SizeDelta().y);
  TweenTo(fill, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, size, kFillTime)
      .Link(*this);
}

void LocationPlusCharacterProgressBarView::Fade(float value) { group->alpha = value; }

void LocationPlusCharacterProgressBarView::Fade(float value, float duration) {
  FadeTo(*group, value, duration).Link(*this);
}

void LocationPlusCharacterProgressBar::Construct(
    IPuppetDeathListener& deathListener, IUnlockListener& unlockListener,
    LocationPlusCharacterPromotionConfig& promotionConfig) {
  _deathListener = &deathListener;
  _unlockListener = &unlockListener;
  _promotionConfig = &promotionConfig;
}

void LocationPlusCharacterProgressBar::Start() {
  Listen(_deathListener->OnPuppetDeath, [this] { Refresh(); });
  Listen(_unlockListener->OnUnlockSome, [this] { Refresh(); });
  Refresh();
}

void LocationPlusCharacterProgressBar::Refresh() {
  // Both kinds must be complete. If gifts run out before that, ProgressAt gives nothing and the
  // bar keeps its last width.
  if (_unlockListener->IsAllLocationsUnlocked() && _unlockListener->IsAllCharactersUnlocked()) {
    Object().Destroy();
  } else if (const auto progress =
                 ProgressAt(_deathListener->TotalDeathsCount(), *_promotionConfig)) {
    view->SetProgress(*progress);
  }
}

}  // namespace smithereens
