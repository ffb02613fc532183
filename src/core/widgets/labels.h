#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "progression/money/game_resource_type.h"

namespace smithereens {

class ImageGraphic;
class TextGraphic;
class UserProfile;
struct RewardConfig;

// Shows one currency of the profile's wallet, until it is disabled.
class CurrencyWidget final : public Component {
 public:
  void OnDisable() override { _walletUpdates.Reset(); }
  void SetUserProfile(UserProfile& profile);

  // Where rewards fly to.
  SceneObject& TargetPoint() const { return *targetPoint; }

  GameResourceType resourceType = GameResourceType::Coins;
  Ref<TextGraphic> label;
  Ref<SceneObject> targetPoint;

 private:
  void Draw(const UserProfile& profile);

  Subscription _walletUpdates;
};

// One text in two layers.
class DoubleText final : public Component {
 public:
  void SetText(std::string_view text);

  Ref<TextGraphic> top;
  Ref<TextGraphic> bottom;
};

// Shows a reward's picture and amount.
class RewardWidget final : public Component {
 public:
  void Draw(const RewardConfig& reward);

  // Where rewards fly from.
  SceneObject& StartedPoint() const { return *startedPoint; }

  Ref<ImageGraphic> icon;
  Ref<TextGraphic> label;
  Ref<SceneObject> startedPoint;
};

}  // namespace smithereens
