/*
 * Plays the end of a spin as one tween sequence, from the lit sector to a collect button that
 * takes clicks. ResetResult brings everything back to the hidden start, from which the next
 * ShowResult fades in.
 */
#include "screens/roulette/wheel/roulette_result.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"

namespace smithereens {
namespace {

constexpr float kFade = 1;  // Seconds.

}  // namespace

void RouletteResult::ResetResult() {
  // Comes first, since a presentation still playing would go on changing the values set below.
  Stop();
  title->SetAlpha(1);
  header->SetAlpha(0);
  name->SetAlpha(0);
  background->alpha = 0;
  getButton->alpha = 0;
  SetCollectable(false);
  for (const Ref<ParticleSystem>& effect : {itemSelectionFx, sectorSelectionFx}) {
    if (!effect) continue;
    effect->Stop();
    effect->Clear();
  }
}

Task<> RouletteResult::ShowResult(Ref<RouletteSector> sector) {
  SetResultInfo(*sector);
  SceneObject& icon = sector->GetIcon().Object();
  // The flight ends at (0, 0), which is the middle because the icon becomes a child of center
  // before it starts.
  const Tween flight = TweenTo(icon.Get<RectTransform>(), &RectTransform::AnchoredPosition,
                               &RectTransform::SetAnchoredPosition, Vec2(0), moveToCenterDuration);
  // With the default timings the button takes clicks after 2.5 + 1 + 1 = 4.5 seconds: the wait,
  // the flight with the fades joined to it, and the button's own fade.
  _presentation = Sequence(*this)
                      .Call([this, sector] { SelectSector(*sector); })
                      .Wait(delayAfterStop)
                      .Call([this, sector] { sector->GetIcon().Object().SetParent(center.Get()); })
                      .Append(flight)
                      .Join(ScaleTo(icon, resultIconSize, moveToCenterDuration))
                      .Join(FadeTo(*background, 1, kFade))
                      .Join(FadeTo(*title, 0, kFade / 4))
                      .Join(FadeTo(*header, 1, kFade))
                      .Join(FadeTo(*name, 1, kFade))
                      .Call([this] {
                        if (itemSelectionFx) itemSelectionFx->Play();
                      })
                      .Append(FadeTo(*getButton, 1, kFade))
                      .Call([this] { SetCollectable(true); });
  return _presentation.Finished();
}

void RouletteResult::SetResultInfo(const RouletteSector& sector) {
  if (sector.IsEmpty()) return;
  // Must keep the order of SectorType, whose value is the index: Weapon is 1 and gets
  // weaponHeader.
  const std::string_view headers[] = {moneyHeader, weaponHeader, characterHeader, locationHeader};
  header->SetText(headers[static_cast<int>(*sector.Type())]);
  name->SetText((*_library)[*sector.Prize()].name);
}

void RouletteResult::SelectSector(RouletteSector& sector) {
  sector.Select();
  if (!sectorSelectionFx) return;
  sectorSelectionFx->Object().SetPosition(sector.Object().Position());
  sectorSelectionFx->Play();
}

void RouletteResult::SetCollectable(bool collectable) {
  // The two flags change together, because a button merely faded out would still catch the
  // pointer.
  getButton->interactable = collectable;
  getButton->blocksRaycasts = collectable;
}

}  // namespace smithereens
