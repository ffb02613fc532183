/*
 * Changes the puppet's look by setting tints and materials on its renderers. The Validate methods
 * gather the references that the setters later use. ElectricityFx switches the body's tint and the
 * skeleton's material together, from a routine that waits between changes.
 */
#include "puppet/effects/body_fx.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "puppet/body/body_fragment.h"

namespace smithereens {
namespace {

constexpr Vec2 kFlickerTime{0.05f, 0.25f};  // Seconds between two changes.

}  // namespace

void BodyFragmentFx::Validate() {
  fragment = Object().Find<BodyFragment>();
  renderer = Object().Find<MeshRenderer>();
}

void BodyFragmentFx::SetColor(Color color) { renderer->tint = color; }
void BodyFragmentFx::SetMaterial(const Material& material) { renderer->material = material; }

void BodyFx::Validate() { fragments = Object().FindAllInChildren<BodyFragmentFx>(); }

void BodyFx::SetColor(Color color) {
  for (const auto& fx : fragments) {
    // A fragment that has come off is passed over and keeps the look it last had.
    if (fx->Fragment().IsAttached()) fx->SetColor(color);
  }
}

void BodyFx::SetMaterial(const Material& material) {
  for (const auto& fx : fragments) {
    if (fx->Fragment().IsAttached()) fx->SetMaterial(material);
  }
}

void SkeletonFx::Validate() {
  bonesRenderers = Object().FindAllInChildren<MeshRenderer>();
  // The match is case-sensitive and may lie anywhere in the object's name.
  std::erase_if(bonesRenderers, [](const Ref<MeshRenderer>& renderer) {
    return renderer->Object().Name().find("SK") == std::string::npos;
  });
}

void SkeletonFx::SetMaterial(const Material& material) {
  for (const auto& renderer : bonesRenderers) renderer->material = material;
}

Task<> ElectricityFx::Flicker() {
  // Time is tested only between passes, and a pass has two waits of up to 0.25 seconds. With a
  // duration of 1, a pass begun at 0.9 may last until 1.4.
  for (float elapsed = 0; elapsed < duration; elapsed += DeltaTime()) {
    for (int half = 0; half < 2; ++half) {
      const float wait = Random().Range(kFlickerTime);
      elapsed += wait;
      co_await Delay(wait);
      // The first half shows the skeleton and the second the body, so a full pass ends on the
      // normal look.
      ShowSkeleton(half == 0);
    }
  }
  ShowSkeleton(false);
}

void ElectricityFx::ShowSkeleton(bool shown) {
  bodyFx->SetColor(shown ? kBlack : kWhite);
  skeletonFx->SetMaterial(shown ? transparentSkeleton : defaultSkeleton);
}

}  // namespace smithereens
