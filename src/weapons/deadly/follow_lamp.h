#pragma once

#include "core/flow/late_injection.h"

namespace smithereens {

class FollowComponent;
class IPuppetInfo;

// Keeps a lamp on whichever puppet is current.
class FollowLamp final : public LateInjectable<> {
 public:
  void Construct(IPuppetInfo& puppetInfo) { _puppetInfo = &puppetInfo; }
  void Start() override;

  Ref<FollowComponent> followComponent;

 private:
  void Retarget();

  IPuppetInfo* _puppetInfo = nullptr;
};

}  // namespace smithereens
