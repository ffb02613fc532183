#pragma once

#include <map>

#include "engine/scene/object_pool.h"
#include "puppet/effects/fx_id.h"

namespace smithereens {

class ParticleSystem;

// Plays particle effects at world positions. Throws for an id that has no template.
class IFxFactory {
 public:
  virtual ~IFxFactory() = default;

  // Neither placed nor played, and the caller's to keep.
  virtual ParticleSystem& Spawn(FxId id) = 0;

  virtual void Spawn(FxId id, Vec3 position) = 0;
  virtual void Spawn(FxId id, Vec3 position, Vec3 upVector) = 0;

  // Emits that many particles in place of playing.
  virtual void Spawn(FxId id, Vec3 position, int particlesCount) = 0;
};

// Base of what is kept in a pool.
class PoolableObject : public Component {};

// The root of an effect's template.
class PoolableFx final : public PoolableObject {
 public:
  void Validate() override;

  ParticleSystem& VFX() const { return *vfx; }
  int PrewarmCount() const { return prewarmCount; }

  Ref<ParticleSystem> vfx;  // Its start lifetime is how long an instance stays out of the pool.
  int prewarmCount = 5;     // Instances made in advance.
};

// A pool of one template's instances, known by the component T at their root.
template <class T>
class BaseObjectPool {
 public:
  BaseObjectPool(World& world, Template build) : _objects(world, std::move(build)) {}

  T& Rent() { return _objects.Rent().template Get<T>(); }
  void Return(T& instance) { _objects.Return(instance.Object()); }

 private:
  ObjectPool _objects;
};

// Keeps a pool of ready instances for each effect.
class FxFactory final : public Component, public IFxFactory {
 public:
  void OnCreate() override;

  ParticleSystem& Spawn(FxId id) override;
  void Spawn(FxId id, Vec3 position) override;
  void Spawn(FxId id, Vec3 position, Vec3 upVector) override;
  void Spawn(FxId id, Vec3 position, int particlesCount) override;

  std::map<FxId, Template> vfxData;

 private:
  using Pool = BaseObjectPool<PoolableFx>;

  void Prewarm(Pool& pool);
  Pool& PoolOf(FxId id);
  PoolableFx& Rent(Pool& pool, Vec3 position);

  // An instance that goes back by itself once it has played.
  PoolableFx& Lend(FxId id, Vec3 position);
  Task<> ReturnLater(FxId id, Ref<PoolableFx> effect);

  std::map<FxId, Pool> _vfxPools;
};

}  // namespace smithereens
