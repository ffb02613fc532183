/*
 * Switches the gallery between its tabs. A tab button passes its id to the mediator, which hands
 * it to the switcher; the switcher hides the tabs and then shows the chosen one. A tab swaps the
 * look of its button and fades its page.
 */
#include "screens/gallery/gallery_tabs.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/canvas.h"
#include "screens/gallery/gallery_window_mediator.h"

namespace smithereens {
namespace {

constexpr float kPageFade = 0.3f;  // Seconds.

}  // namespace

// SetTab adds the rise to this stored position and not to the current one, so selecting twice with
// a rise of 10 lifts the tab by 10, not 20.
void GalleryTab::OnCreate() { _restPosition = tabBack->Object().LocalPosition(); }

void GalleryTab::Show() {
  SetSelectedTab();
  SetSelectedContent();
}

void GalleryTab::Hide() {
  SetUnselectedTab();
  SetUnselectedContent();
}

Tween GalleryTab::FadeTabBody(float value, float duration) {
  return FadeTo(*tabGroup, value, duration).Link(*this);
}

void GalleryTab::SetTab(bool selected) {
  tabBack->skin = selected ? selectedBack : unselectedBack;
  tabBack->Object().SetLocalPosition(_restPosition + kUp * (selected ? selectedRise : 0));
  tabIcon->skin = selected ? selectedIcon : unselectedIcon;
  tabIcon->color = selected ? kWhite : unselectedIconTint;
  tabIcon->Object().SetLocalScale(Vec3(selected ? 1 : unselectedIconScale));
}

void GalleryTab::SetContent(bool selected) {
  // Input switches at once while the fade takes 0.3 seconds, so a page on its way out no longer
  // takes clicks.
  tabGroup->interactable = selected;
  tabGroup->blocksRaycasts = selected;
  FadeTabBody(selected ? 1 : 0, kPageFade);
}

void GalleryTabSwitcher::ShowTab(GalleryTabId id) {
  // Must come before Show, since the chosen tab is hidden here too.
  HideAll();
  tabs.At(id)->Show();
}

void GalleryTabSwitcher::HideAll() {
  for (const auto& [id, tab] : tabs) tab->Hide();
}

void GalleryTabButton::OnClick() {
  mediator->SendUiShopWeaponAnalyticsEvent(id);
  mediator->ShowGalleryTab(id);
}

}  // namespace smithereens
