#pragma once

#include "core/widgets/buttons.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "screens/gallery/cells/item_view.h"
#include "weapons/catalogue/weapon_id.h"

namespace smithereens {

class CanvasGroup;
class GalleryWindowMediator;
class IMoneyNotification;
class IWeaponService;
class IWeaponUnlockService;
struct WeaponsLibrary;

// A weapon's cell with its price, its warning and its call for attention. Times are seconds.
class GalleryWeaponItemView final : public GalleryItemView {
 public:
  void OnCreate() override;

  void SetDamage(int value);
  void SetLockedForMoney(int price);
  void HideLockedParts();

  // Each of these three does nothing while it is still playing.
  void ShowNotEnoughMoneyWarning();
  void Bounce();
  void MoveIcon();

  // Both put their target back at rest.
  void KillBounce();
  void KillMove();

  Ref<TextGraphic> damage;
  Ref<SceneObject> moneyPart;
  Ref<TextGraphic> moneyText;
  Ref<CanvasGroup> notEnoughMoneyCg;

  Ref<SceneObject> bounceTarget;
  float period = 2;  // The rest before each bounce.
  float maxValue = 0.35f;
  float maxValueDuration = 0.3f;
  Ease maxEase = Ease::InOutSine;
  int vibroCount = 1;

  Ref<SceneObject> iconTarget;
  float yTarget = 65;  // The local height that it floats to.
  float moveDuration = 0.8f;

 private:
  void SetState(State state) override;

  Sequence _moneyWarningSequence;
  Sequence _bounceSequence;
  Sequence _moveSequence;
  Vec3 _startIconPos;
};

// Buys its weapon if it is locked and affordable, and takes it in hand.
class GalleryWeaponItem final : public BaseButton {
 public:
  void Construct(IWeaponUnlockService& weaponUnlock, IWeaponService& weaponService,
                 WeaponsLibrary& weaponLibrary);

  WeaponId Id() const { return id; }
  bool IsSelected() const;
  bool IsUnlocked() const;
  bool IsEnoughMoney() const;
  int MoneyPrice() const;

  void Refresh();
  void Bounce() { view->Bounce(); }
  void MoveIcon() { view->MoveIcon(); }
  void KillBounce() { view->KillBounce(); }
  void KillMove() { view->KillMove(); }

  WeaponId id = WeaponId::Tap;
  Ref<GalleryWeaponItemView> view;
  Ref<GalleryWindowMediator> mediator;

 private:
  void OnClick() override;

  IWeaponUnlockService* _weaponUnlock = nullptr;
  IWeaponService* _weaponService = nullptr;
  const WeaponsLibrary* _weaponsLibrary = nullptr;
};

// Throws, naming the weapon, if it has no cell.
GalleryWeaponItem& FindWeaponItem(const std::vector<Ref<GalleryWeaponItem>>& items, WeaponId id);

// While any locked weapon is affordable, makes the dearest locked one bounce.
class GalleryWeaponAttention final : public Component {
 public:
  void Construct(WeaponsLibrary& weaponLibrary, IWeaponUnlockService& weaponUnlock,
                 IMoneyNotification& moneyNotification);
  void Start() override;

  void StartWeaponAttention();
  void StopWeaponAttention();

  std::vector<Ref<GalleryWeaponItem>> items;

 private:
  // The first of equals; never a free one.
  std::optional<WeaponId> FindDearestLocked() const;

  const WeaponsLibrary* _weaponsLibrary = nullptr;
  IWeaponUnlockService* _weaponUnlock = nullptr;
  IMoneyNotification* _moneyNotification = nullptr;
};

}  // namespace smithereens
