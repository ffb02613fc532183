/*
 * Passes whole-body requests on to the segments and hands detached fragments to the mover.
 * Validate gathers both, and OnCreate subscribes to each segment, so a fragment that comes off
 * reaches the mover through FragmentDetached. Severing and rejoining limbs takes a separate path,
 * straight to the muscle controller.
 */
#include "puppet/body/puppet_body.h"

#include "engine/ragdoll/muscle_controller.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "puppet/body/body_fragments_mover.h"
#include "puppet/body/body_segment.h"

namespace smithereens {

void BodyDisconnect::Validate() { master = Object().FindInChildren<MuscleController>(); }

void BodyDisconnect::Disconnect(HumanBone bone) {
  master->DisconnectMuscleRecursive(master->MuscleIndex(bone));
}

void BodyDisconnect::Reconnect(HumanBone bone) {
  master->ReconnectMuscleRecursive(master->MuscleIndex(bone));
}

void PuppetBody::Validate() {
  fragmentsMover = Object().Find<BodyFragmentsMover>();
  segments = Object().FindAllInChildren<BodySegment>();
  for (const auto& segment : segments) segment->Validate();
}

void PuppetBody::OnCreate() {
  for (const auto& segment : segments) {
    Listen(segment->FragmentDetached, [this](BodyFragment& each) { FragmentDetached(each); });
  }
}

void PuppetBody::Update() {
  if (GetWorld().System<Input>().WasKeyPressed('R')) RestoreBody();
  // Segments go first, so a fragment detached during their ticks is already with the mover when it
  // ticks in the same frame.
  for (const auto& segment : segments) segment->Tick();
  fragmentsMover->Tick();
}

void PuppetBody::IgnoreDamage(bool state) {
  for (const auto& segment : segments) segment->SetIgnoreDamage(state);
}

void PuppetBody::RestoreBody() {
  fragmentsMover->StopFragments();
  for (const auto& segment : segments) segment->Restore();
}

void PuppetBody::DisposeBody() {
  fragmentsMover->StopFragments();
  for (const auto& segment : segments) segment->Dispose();
}

void PuppetBody::FragmentDetached(BodyFragment& fragment) {
  fragmentsMover->AddFragmentTransform(fragment.Object());
}

}  // namespace smithereens
