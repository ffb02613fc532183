/*
 * Builds the banner that announces an ad, and the animation states that drive it. The banner
 * waits, switched off, to the right of its slot; the Play clip switches it on, slides it in, holds
 * it and slides it out while its icon beats. An Animator on `root` runs the states, and an
 * InterstitialProvider gets that animator along with the length of the Play clip.
 */
#include "content/services/service_screens.h"
#include "content/ui/kit.h"
#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "services/ads/interstitial_provider.h"

namespace smithereens {
namespace {

constexpr UiBox kBannerBox{540, 356, 540, 108, Anchor::TopRight};
constexpr float kWarningTime = 3.5f;  // Seconds, like the next.
constexpr float kSlideTime = 0.25f;

// The banner rests beyond the screen's edge, switched off.
AnimatorController WarningAnimations() {
  const auto inBy = [](float distance) { return Vec3(-distance, 0, 0); };
  const Vec3 shown = inBy(kBannerBox.width);
  const AnimationTrack visible{"Banner", Channel::Active, [](float) { return Vec3(1); }};
  // Overshoots to 564 at 0.25 s, settles at 540 by 0.4 s, holds until 3.2 s and is back at rest at
  // 3.45 s, just before the clip ends at 3.5 s.
  const AnimationTrack slide{"Banner", Channel::Position,
                             Curve<Vec3>{{0, inBy(0)},
                                         {kSlideTime, shown + inBy(24)},
                                         {kSlideTime + 0.15f, shown},
                                         {kWarningTime - kSlideTime - 0.05f, shown},
                                         {kWarningTime - 0.05f, inBy(0)}}};
  // Two beats a second, between 0.88 and 1.12. At 3.5 s the sine is back at zero, so the icon ends
  // at its plain size.
  const AnimationTrack beat{"Icon", Channel::Scale, [](float seconds) {
                              return Vec3(1 + 0.12f * std::sin(4 * kPi * seconds));
                            }};
  // The Idle clip lasts as long as the blend into it and keeps the banner switched on for that
  // time.
  return {
      .clips = {{"Hidden", 1, true, {}},
                {"Play", kWarningTime, false, {visible, slide, beat}},
                {"Idle", kSlideTime, false, {visible}}},
      .transitions = {{.from = "", .to = "Play", .when = {{"Play"}}, .blend = 0},
                      {.from = "", .to = "Idle", .when = {{"Idle"}}, .blend = kSlideTime},
                      {.from = "Play", .to = "Hidden", .when = {}, .blend = 0, .afterClip = true},
                      {.from = "Idle", .to = "Hidden", .when = {}, .blend = 0, .afterClip = true}},
  };
}

// A pill whose right end stays off the screen.
void AddWarningBanner(UiNode slot) {
  // At rest this covers x 1080 to 1740. Slid in by 540 it covers 540 to 1200; the extra 120 keep
  // the right end hidden even during the overshoot of 24.
  const UiBox box{1080, kBannerBox.y, kBannerBox.width + 120, kBannerBox.height};
  const UiNode banner = AddImage(slot, "Banner", box, Skins::Outlined({Palette::kWell})).Local();
  AddImage(banner, "Frame", banner.Box().Inset(Skins::kOutline),
           Skins::Ring({Palette::kAccent}, 6));
  AddIcon(banner, "ad", UiBox::Around({86, 54}, 72, 72));
  AddText(banner, "Label", {150, 14, 360, 80}, "Ad coming...", AccentText(56));
  banner.Object().SetActive(false);
}

}  // namespace

void BuildInterstitialWarning(SceneObject& root) {
  root.SetName("InterstitialWarning");
  const auto screen = SetUpCanvas(root, CanvasOrder::Dialog);
  screen->receivesInput = false;
  AddWarningBanner(AddSafeArea(screen).Child("Slot", kBannerBox));

  auto& animator = root.Add<Animator>();
  animator.controller = std::make_shared<AnimatorController>(WarningAnimations());
  auto& provider = root.Add<InterstitialProvider>();
  provider.adsInAnimator = animator;
  provider.animationDuration = kWarningTime;
}

}  // namespace smithereens
