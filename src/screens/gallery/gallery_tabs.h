/*
 * Declares a gallery tab, the switcher that shows one tab at a time and the button that asks for a
 * tab. A tab has two halves, the look of its button and its page, which can be set apart or,
 * through Show and Hide, together. The button doesn't know the switcher; it goes through the
 * mediator.
 */
#pragma once

#include "core/helpers/ordered_map.h"
#include "core/widgets/buttons.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/skin.h"
#include "screens/gallery/gallery_tab_id.h"

namespace smithereens {

class CanvasGroup;
class GalleryWindowMediator;
class ImageGraphic;

// One tab of the gallery: its button and its page.
class GalleryTab final : public Component {
 public:
  void OnCreate() override;

  void Show();
  void Hide();
  void SetSelectedTab() { SetTab(true); }
  void SetUnselectedTab() { SetTab(false); }
  void SetSelectedContent() { SetContent(true); }
  void SetUnselectedContent() { SetContent(false); }
  // Changes only the alpha; whether the page takes input is set in SetContent.
  Tween FadeTabBody(float value, float duration);

  Ref<ImageGraphic> tabBack;
  Skin selectedBack;
  Skin unselectedBack;
  float selectedRise = 0;  // Canvas units above the other tabs.

  Ref<ImageGraphic> tabIcon;
  Sprite selectedIcon;
  Sprite unselectedIcon;
  // Uniform scale of the icon while unselected; a selected icon is at 1.
  float unselectedIconScale = 1;
  Color unselectedIconTint = kWhite;

  Ref<CanvasGroup> tabGroup;  // Its page.

 private:
  void SetTab(bool selected);
  void SetContent(bool selected);

  // Local position of tabBack at creation, the base to which selectedRise is added.
  Vec3 _restPosition;
};

// Keeps one tab open.
class GalleryTabSwitcher final : public Component {
 public:
  void ShowTab(GalleryTabId id);
  void HideAll();

  OrderedMap<GalleryTabId, Ref<GalleryTab>> tabs;
};

class GalleryTabButton final : public BaseButton {
 public:
  GalleryTabId id = GalleryTabId::Weapon;
  Ref<GalleryWindowMediator> mediator;

 private:
  void OnClick() override;
};

}  // namespace smithereens
