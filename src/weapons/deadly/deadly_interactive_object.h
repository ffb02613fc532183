#pragma once

#include "core/flow/late_injection.h"

namespace smithereens {

class IPuppetInfo;

enum class DeadlyInteractiveObjectId { Guilotine = 0, Bonfire = 1, SpaceHole = 2, Chair = 3 };

// A part of a level that kills the puppet in its own staged way.
class DeadlyInteractiveObject : public LateInjectable<> {
 public:
  DeadlyInteractiveObject() { InjectThrough<DeadlyInteractiveObject>(); }
  void Construct(IPuppetInfo& puppetInfo) { _puppetInfo = &puppetInfo; }

  DeadlyInteractiveObjectId Id() const { return id; }
  virtual void Apply() = 0;

  DeadlyInteractiveObjectId id = DeadlyInteractiveObjectId::Guilotine;

 protected:
  IPuppetInfo* _puppetInfo = nullptr;
};

}  // namespace smithereens
