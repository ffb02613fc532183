/*
 * Declares the gallery's fading view and the mediator that stands between the gallery's parts and
 * the game's services. Requests come in from the window, the tabs and the buttons, and go out
 * either to the services given in Construct or to the referenced parts, such as the tab switcher
 * and the item lists. The spin buttons reach the mediator through the hub and not by a reference
 * of their own.
 */
#pragma once

#include <vector>

#include "core/windows/ui_container.h"
#include "engine/tween/tween.h"
#include "progression/characters/character_id.h"
#include "progression/locations/location_id.h"
#include "screens/gallery/gallery_tab_id.h"
#include "weapons/catalogue/weapon_id.h"

namespace smithereens {

// Declared and not included, which keeps the services' headers out of the files that include this
// one.
class AdsExtendedService;
class Canvas;
class CanvasGroup;
class FreeSpinButton;
class GalleryCharacterItem;
class GalleryFaceManager;
class GalleryLocationItem;
class GalleryTabSwitcher;
class GalleryWeaponAttention;
class GalleryWeaponItem;
class GameAnalytics;
class ICharacterManager;
class ILocationManager;
class IWeaponService;
class IWeaponUnlockService;
class IWindowService;
class ScrollView;
class SignalBus;

// Fades the gallery.
class GalleryWindowView final : public Component {
 public:
  // The tween runs even when the result is dropped, as the mediator's ShowWindow and HideWindow
  // do.
  Tween FadeWindow(float alpha);

  Ref<CanvasGroup> windowGroup;
};

// The way from the gallery's cells and buttons to the game's services, and to each other.
class GalleryWindowMediator final : public SelfBindingMediator {
 public:
  // Keeps only the addresses and owns none of the services, so they must live as long as the
  // mediator uses them.
  void Construct(ILocationManager& locationManager, ICharacterManager& characterManager,
                 IWindowService& windowService, IWeaponService& weaponService,
                 IWeaponUnlockService& weaponUnlock, AdsExtendedService& adsService,
                 GameAnalytics& gameAnalytics, SignalBus& signalBus);

  // GalleryWindow passes 0 just before ShowWindow, so that the fade-in starts from nothing.
  void SetWindowAlpha(float value);
  void ShowWindow();
  // More than a fade: each call also fires GalleryClosedSignal.
  void HideWindow();
  void EnableWindowInteraction(bool state);
  void ShowGalleryTab(GalleryTabId id);

  void StartWeaponAttention();
  void StopWeaponAttention();
  void RefreshWeaponItems();
  void RefreshLocationItems();
  void RefreshCharacterItems();
  void RefreshFaceItems();

  void ScrollToWeapon(WeaponId id);
  Tween ScrollToWeapon(WeaponId id, float duration);
  // Expects the weapon to have a cell among weaponItems.
  Vec2 GetWeaponScrollPosition(WeaponId id) const;

  void OpenGameWindow();
  void OpenRouletteAdsWindow();
  void OpenRouletteFreeWindow();

  void SelectWeapon(WeaponId id);
  void UnlockWeapon(WeaponId id);  // For coins.
  bool CanUnlockWeapon(WeaponId id) const;
  void SelectLocation(LocationId id);
  void UnlockLocation(LocationId id);
  void SelectCharacter(CharacterId id);  // The puppet comes back as it.
  void UnlockCharacter(CharacterId id);
  bool IsCharacterUnlocked(CharacterId id) const;
  CharacterId GetCurrentCharacter() const;

  void ShowClosedShopInterstitial();
  void ShowWeaponShopInterstitial();
  // The callback may be left out, unlike in the rewarded calls below.
  void ShowLocationInterstitial(Callback<bool> callback = {});
  void ShowNewLocationRewarded(Callback<bool> callback);
  void ShowNewCharacterRewarded(Callback<bool> callback);
  void ShowNewWeaponRewarded(Callback<bool> callback);
  void InterruptInterstitialPromo();

  void SendGetWeaponAnalyticsEvent(WeaponId id, bool forMoney);
  void SendGetLocationAnalyticsEvent(LocationId id);
  void SendUiShopWeaponAnalyticsEvent(GalleryTabId id);

  Ref<GalleryWindowView> view;
  Ref<GalleryTabSwitcher> tabSwitcher;
  Ref<GalleryWeaponAttention> attention;
  // This class reads the list but doesn't fill it: refreshing walks it, and scrolling searches it
  // for the weapon's cell.
  std::vector<Ref<GalleryWeaponItem>> weaponItems;
  std::vector<Ref<GalleryLocationItem>> locationItems;
  std::vector<Ref<GalleryCharacterItem>> characterItems;
  Ref<GalleryFaceManager> facesManager;
  // Its content is what ScrollToWeapon moves.
  Ref<ScrollView> weaponScroll;
  // EnableWindowInteraction switches the receivesInput flag of this canvas.
  Ref<Canvas> graphicRaycaster;
  Ref<FreeSpinButton> freeSpinButton;  // Gone once everything is unlocked.

 private:
  void Bind(IUIContainerWriter& writer) override { writer.Add(*this); }

  // The services are null until Construct and are not owned.
  ILocationManager* _locationManager = nullptr;
  ICharacterManager* _characterManager = nullptr;
  IWindowService* _windowService = nullptr;
  IWeaponService* _weaponService = nullptr;
  IWeaponUnlockService* _weaponUnlock = nullptr;
  AdsExtendedService* _adsService = nullptr;
  GameAnalytics* _gameAnalytics = nullptr;
  SignalBus* _signalBus = nullptr;
};

}  // namespace smithereens
