#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace smithereens {

class BodySegment;

// Health as the share of the fragments below it that are still attached.
class BodyHealth final : public Component {
 public:
  void Validate() override;
  void OnCreate() override;

  // 0..1.
  float Health() const;

  Event<float> OnHealthChange;

  std::vector<Ref<BodySegment>> segments;
  float minHealth = 0.2f;  // The attached share that counts as no health.
};

}  // namespace smithereens
