#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

// The looks that the puppet's own body can take.
namespace smithereens {

class BodyFragment;
class MeshRenderer;

class BodyFragmentFx final : public Component {
 public:
  void Validate() override;

  BodyFragment& Fragment() const { return *fragment; }

  // Multiplies the fragment's own colours.
  void SetColor(Color color);
  void SetMaterial(const Material& material);

  Ref<BodyFragment> fragment;
  Ref<MeshRenderer> renderer;
};

// Changes all the fragments that are still attached.
class BodyFx final : public Component {
 public:
  void Validate() override;

  void SetColor(Color color);
  void SetMaterial(const Material& material);

  std::vector<Ref<BodyFragmentFx>> fragments;
};

// Changes the bones: the meshes below it with "SK" in their name.
class SkeletonFx final : public Component {
 public:
  void Validate() override;

  void SetMaterial(const Material& material);

  std::vector<Ref<MeshRenderer>> bonesRenderers;
};

// Flickers between the body as it is and its skeleton glowing through a black silhouette.
class ElectricityFx final : public Component {
 public:
  // Runs beside any flicker that is under way.
  void Play() { StartRoutine(Flicker()); }

  Ref<BodyFx> bodyFx;
  Ref<SkeletonFx> skeletonFx;
  Material defaultSkeleton;
  Material transparentSkeleton;
  float duration = 1;  // Seconds, at least.

 private:
  Task<> Flicker();
  void ShowSkeleton(bool shown);
};

// The puppet-wide effects that weapons can set off.
class PuppetFx final : public Component {
 public:
  void AddElectricityEffect() { electricityFx->Play(); }

  Ref<ElectricityFx> electricityFx;
};

}  // namespace smithereens
