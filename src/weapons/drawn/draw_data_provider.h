#pragma once

#include <utility>
#include <vector>

#include "engine/base/math.h"

// The stroke that the player last drew, on its way from the draw window to the drawn weapon. Its
// points are in the world space of that window's canvas.
namespace smithereens {

class IDrawDataSetter {
 public:
  virtual ~IDrawDataSetter() = default;

  virtual void SetDrawCoordinates(std::vector<Vec3> coordinates) = 0;
};

class IDrawDataGetter {
 public:
  virtual ~IDrawDataGetter() = default;

  // Empty before the first drawing.
  virtual const std::vector<Vec3>& DrawCoordinates() const = 0;
};

class DrawDataProvider final : public IDrawDataSetter, public IDrawDataGetter {
 public:
  void SetDrawCoordinates(std::vector<Vec3> coordinates) override {
    _coordinates = std::move(coordinates);
  }

  const std::vector<Vec3>& DrawCoordinates() const override { return _coordinates; }

 private:
  std::vector<Vec3> _coordinates;
};

}  // namespace smithereens
