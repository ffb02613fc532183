/*
 * Adds up the fragments of the segments found by Validate, and raises OnHealthChange whenever one
 * of those segments changes.
 */
#include "puppet/body/body_health.h"

#include "engine/scene/scene_object.h"
#include "puppet/body/body_segment.h"

namespace smithereens {

void BodyHealth::Validate() { segments = Object().FindAllInChildren<BodySegment>(); }

void BodyHealth::OnCreate() {
  for (const auto& segment : segments) {
    Listen(segment->OnSegmentChange, [this] { OnHealthChange(Health()); });
  }
}

float BodyHealth::Health() const {
  int attached = 0;
  int total = 0;
  for (const auto& segment : segments) {
    attached += segment->AttachedFragments();
    total += segment->FragmentsCount();
  }
  const float share = InverseLerp(0, static_cast<float>(total), static_cast<float>(attached));
  // With minHealth at 0.2, 60 of 100 fragments attached give (0.6 - 0.2) / 0.8 = 0.5.
  return InverseLerp(minHealth, 1, share);
}

}  // namespace smithereens
