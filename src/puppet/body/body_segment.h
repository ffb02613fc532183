#pragma once

#include <vector>

#include "puppet/body/body_fragment.h"

namespace smithereens {

// A body part that weapons can strike, and the fragments that cover it. A request for damage that
// cannot be served changes nothing; one that can raises OnSegmentChange once.
class BodySegment final : public Component {
 public:
  void Validate() override;
  void OnCreate() override;

  // These two return the damaged fragment, or null.
  BodyFragment* TryDamageClosestFragment(Vec3 point, bool resetFragmentCooldown);
  BodyFragment* TryDamageRandomFragment(bool resetFragmentCooldown);

  // `count` passes from one point. With the cooldown reset, the nearest fragment takes them until
  // it breaks off; without, each pass takes the next nearest.
  bool TryDamageClosestFragments(Vec3 point, int count, bool resetFragmentCooldown);
  bool TryDamageFragment(BodyFragment& fragment);

  void Restore();
  void Dispose();
  void Tick();

  // While set, the fragments' cooldowns stand still too.
  bool IgnoreDamage() const { return _ignoreDamage; }
  void SetIgnoreDamage(bool ignore) { _ignoreDamage = ignore; }

  int FragmentsCount() const { return static_cast<int>(fragments.size()); }
  int AttachedFragments() const { return FragmentsCount() - _detachedFragmentsCount; }
  int DetachedFragments() const { return _detachedFragmentsCount; }

  Event<> OnSegmentChange;
  Event<BodyFragment&> FragmentDetached;

  std::vector<Ref<BodyFragment>> fragments;

 private:
  bool CanDamageFragment(const BodyFragment* fragment) const;
  BodyFragment* FindClosestFragment(Vec3 point) const;
  BodyFragment* TryDamage(BodyFragment* fragment, bool resetFragmentCooldown);

  int _detachedFragmentsCount = 0;
  bool _ignoreDamage = false;
};

}  // namespace smithereens
