/*
 * Drives the weapon cells of the gallery: their look, purchase by click, and the animation that
 * draws attention to one of them. An item reads price and ownership from the weapon library and
 * services, tells its view what to show, and sends purchases and selection through the mediator.
 * GalleryWeaponAttention picks one locked weapon and starts the looping bounce and float on its
 * cell; a change in the money notification stops them on every cell in its list.
 */
#include "screens/gallery/cells/weapon_item.h"

#include "engine/tween/tweens.h"
#include "engine/ui/layout/canvas.h"
#include "progression/money/money_notification.h"
#include "screens/gallery/gallery_window_mediator.h"
#include "weapons/catalogue/weapon_services.h"
#include "weapons/catalogue/weapons_library.h"

namespace smithereens {
namespace {

// Seconds.
constexpr float kWarningFade = 0.35f;
constexpr float kWarningHold = 0.75f;

}  // namespace

// The rest position must be read before MoveIcon shifts the icon, because KillMove returns the
// icon to it.
void GalleryWeaponItemView::OnCreate() { _startIconPos = iconTarget->LocalPosition(); }

void GalleryWeaponItemView::SetDamage(int value) { damage->SetText(std::to_string(value)); }

void GalleryWeaponItemView::SetLockedForMoney(int price) {
  SetState(State::Locked);
  moneyText->SetText(std::to_string(price));
}

void GalleryWeaponItemView::HideLockedParts() { moneyPart->SetActive(false); }

void GalleryWeaponItemView::SetState(State state) {
  GalleryItemView::SetState(state);
  state == State::Locked ? moneyPart->SetActive(true) : HideLockedParts();
}

void GalleryWeaponItemView::ShowNotEnoughMoneyWarning() {
  // Further calls are ignored until the warning ends, 0.35 + 0.75 + 0.35 = 1.45 seconds after it
  // began.
  if (_moneyWarningSequence.IsActive()) return;
  _moneyWarningSequence = Sequence(*this)
                              .Append(FadeTo(*notEnoughMoneyCg, 1, kWarningFade))
                              .Wait(kWarningHold)
                              .Append(FadeTo(*notEnoughMoneyCg, 0, kWarningFade));
}

void GalleryWeaponItemView::Bounce() {
  if (_bounceSequence.IsActive()) return;
  const Tween punch = PunchScale(*bounceTarget, Vec3(maxValue), maxValueDuration, vibroCount, 1);
  // With the default values a cycle lasts 2 + 0.3 = 2.3 seconds. The closing step takes no time
  // and sets the scale to 1, so that nothing left over from the punch carries into the next loop.
  _bounceSequence = Sequence(*this)
                        .Wait(period)
                        .Append(punch.SetEase(maxEase))
                        .Append(ScaleTo(*bounceTarget, 1, 0));
  _bounceSequence.SetLoops(kEndless).Link(*bounceTarget);
}

void GalleryWeaponItemView::MoveIcon() {
  if (_moveSequence.IsActive()) return;
  _moveSequence = Sequence(*this).Append(LocalMoveTo(*iconTarget, Axis::Y, yTarget, moveDuration));
  // Yoyo plays every second loop backwards, so at the default 0.8 seconds a rise and fall take
  // 1.6.
  _moveSequence.SetLoops(kEndless, LoopType::Yoyo).Link(*iconTarget);
}

void GalleryWeaponItemView::KillBounce() {
  // Killing comes first, since a running sequence would overwrite the restored scale.
  _bounceSequence.Kill();
  bounceTarget->SetLocalScale(Vec3(1));
}

void GalleryWeaponItemView::KillMove() {
  _moveSequence.Kill();
  iconTarget->SetLocalPosition(_startIconPos);
}

void GalleryWeaponItem::Construct(IWeaponUnlockService& weaponUnlock, IWeaponService& weaponService,
                                  WeaponsLibrary& weaponLibrary) {
  _weaponUnlock = &weaponUnlock;
  _weaponService = &weaponService;
  _weaponsLibrary = &weaponLibrary;
}

bool GalleryWeaponItem::IsSelected() const { return _weaponService->WeaponId() == id; }
bool GalleryWeaponItem::IsUnlocked() const { return _weaponUnlock->IsUnlocked(id); }
bool GalleryWeaponItem::IsEnoughMoney() const { return _weaponUnlock->CanUnlock(id); }
int GalleryWeaponItem::MoneyPrice() const { return (*_weaponsLibrary)[id].price; }

void GalleryWeaponItem::Refresh() {
  const WeaponConfig& weapon = (*_weaponsLibrary)[id];
  view->SetIcon(weapon.icon);
  view->SetName(weapon.name);
  view->SetDamage(weapon.damage);
  if (IsSelected()) return view->SetUnlockedSelected();
  IsUnlocked() ? view->SetUnlockedUnselected() : view->SetLockedForMoney(MoneyPrice());
}

void GalleryWeaponItem::OnClick() {
  if (!IsSelected()) {
    if (!IsUnlocked()) {
      // A refused purchase ends here, with no selection, interstitial or change of window.
      if (!IsEnoughMoney()) return view->ShowNotEnoughMoneyWarning();
      mediator->UnlockWeapon(id);
      mediator->SendGetWeaponAnalyticsEvent(id, true);
    }
    // Reached by weapons already owned too. Selecting precedes the refresh because Refresh reads
    // the current selection to choose each cell's look.
    mediator->SelectWeapon(id);
    mediator->RefreshWeaponItems();
  }
  mediator->ShowWeaponShopInterstitial();
  mediator->OpenGameWindow();
}

GalleryWeaponItem& FindWeaponItem(const std::vector<Ref<GalleryWeaponItem>>& items, WeaponId id) {
  for (const Ref<GalleryWeaponItem>& item : items) {
    if (item->Id() == id) return *item;
  }
  throw Error("The gallery has no cell for {}", EnumUtility::GetName(id));
}

void GalleryWeaponAttention::Construct(WeaponsLibrary& weaponLibrary,
                                       IWeaponUnlockService& weaponUnlock,
                                       IMoneyNotification& moneyNotification) {
  _weaponsLibrary = &weaponLibrary;
  _weaponUnlock = &weaponUnlock;
  _moneyNotification = &moneyNotification;
}

void GalleryWeaponAttention::Start() {
  Listen(_moneyNotification->OnNotificationStateChange, [this](bool) { StopWeaponAttention(); });
}

void GalleryWeaponAttention::StartWeaponAttention() {
  if (!_moneyNotification->CanUnlockSomeMoneyWeapon()) return;
  const std::optional<WeaponId> dearest = FindDearestLocked();
  if (!dearest) return;
  // Throws if the dearest locked weapon has no cell in items.
  GalleryWeaponItem& item = FindWeaponItem(items, *dearest);
  item.Bounce();
  item.MoveIcon();
}

void GalleryWeaponAttention::StopWeaponAttention() {
  for (const Ref<GalleryWeaponItem>& item : items) {
    item->KillBounce();
    item->KillMove();
  }
}

// Locked prices of 300, 500 and 500 give the first 500, as an equal price does not replace it.
// Starting from 0 leaves out free weapons, so the result is empty when nothing locked has a price.
std::optional<WeaponId> GalleryWeaponAttention::FindDearestLocked() const {
  std::optional<WeaponId> dearest;
  int highestPrice = 0;
  for (const WeaponId id : _weaponUnlock->GetLocked()) {
    const int price = (*_weaponsLibrary)[id].price;
    if (price <= highestPrice) continue;
    highestPrice = price;
    dearest = id;
  }
  return dearest;
}

}  // namespace smithereens
