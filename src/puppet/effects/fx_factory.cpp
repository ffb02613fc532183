/*
 * Lends out pooled particle effects and takes them back after their start lifetime. OnCreate makes
 * a pool for each template and fills it in advance. The overloads that take a position go through
 * Lend, which schedules the return, while the one without a position leaves the instance out.
 */
#include "puppet/effects/fx_factory.h"

#include "engine/base/error.h"
#include "engine/particles/particle_system.h"

namespace smithereens {
namespace {

constexpr Vec3 kOutOfSight = kForward * 50.f;

}  // namespace

void PoolableFx::Validate() { vfx = Object().Find<ParticleSystem>(); }

void FxFactory::OnCreate() {
  for (const auto& [id, build] : vfxData) {
    Prewarm(_vfxPools.try_emplace(id, GetWorld(), build).first->second);
  }
}

ParticleSystem& FxFactory::Spawn(FxId id) { return PoolOf(id).Rent().VFX(); }

void FxFactory::Spawn(FxId id, Vec3 position) { Lend(id, position).VFX().Play(); }

void FxFactory::Spawn(FxId id, Vec3 position, Vec3 upVector) {
  PoolableFx& effect = Lend(id, position);
  effect.Object().SetUp(upVector);
  // Played only after it has been turned, so the first particles already follow the new direction.
  effect.VFX().Play();
}

void FxFactory::Spawn(FxId id, Vec3 position, int particlesCount) {
  Lend(id, position).VFX().Emit(particlesCount);
}

void FxFactory::Prewarm(Pool& pool) {
  // The count is stored on the instance, so one must be rented before it can be read; a count of 0
  // still makes one. All stay rented until the loop ends, since an instance returned early could
  // be handed out again instead of a new one being made.
  std::vector<PoolableFx*> made{&Rent(pool, kOutOfSight)};
  while (std::ssize(made) < made.front()->PrewarmCount()) made.push_back(&Rent(pool, kOutOfSight));
  for (PoolableFx* effect : made) pool.Return(*effect);
}

FxFactory::Pool& FxFactory::PoolOf(FxId id) {
  const auto found = _vfxPools.find(id);
  if (found == _vfxPools.end()) throw Error("No template for effect {}", static_cast<int>(id));
  return found->second;
}

PoolableFx& FxFactory::Rent(Pool& pool, Vec3 position) {
  PoolableFx& effect = pool.Rent();
  effect.Object().SetParent(&Object());
  effect.Object().SetPosition(position);
  return effect;
}

PoolableFx& FxFactory::Lend(FxId id, Vec3 position) {
  PoolableFx& effect = Rent(PoolOf(id), position);
  StartRoutine(ReturnLater(id, effect));
  return effect;
}

Task<> FxFactory::ReturnLater(FxId id, Ref<PoolableFx> effect) {
  co_await Delay(effect->VFX().StartLifetime());
  // The instance may have been destroyed during the delay, so the reference is tested again.
  if (effect) PoolOf(id).Return(*effect);
}

}  // namespace smithereens
