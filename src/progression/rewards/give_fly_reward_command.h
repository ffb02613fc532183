#pragma once

#include "engine/base/owner.h"
#include "progression/rewards/reward_config.h"

namespace smithereens {

class IGameRewardService;

// Scatters ten icons around a point and flies them to another. Each pays a tenth of the reward,
// rounded down, as it arrives.
class GiveFlyRewardCommand final : public Owner {
 public:
  explicit GiveFlyRewardCommand(IGameRewardService& rewards) : _rewards(rewards) {}

  // The icons are siblings of `start`, so that they are on its canvas, and end with its scene.
  Task<> Execute(RewardConfig reward, Ref<SceneObject> start, Ref<SceneObject> target);

 private:
  struct Flock;

  void Fly(SceneObject& icon, Vec3 target, const std::shared_ptr<Flock>& flock);

  IGameRewardService& _rewards;
};

}  // namespace smithereens
