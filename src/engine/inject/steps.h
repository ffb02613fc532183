#pragma once

// The steps that a container runs on the services bound with `WithSteps()`.
namespace smithereens {

// In binding order, before the start steps of the container's scene.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

// In binding order, every frame before the components' updates.
class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

// In reverse binding order, when the container ends.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

// In reverse binding order, after every Dispose.
class ILateDisposable {
 public:
  virtual ~ILateDisposable() = default;
  virtual void LateDispose() = 0;
};

}  // namespace smithereens
