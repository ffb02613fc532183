#pragma once

#include <filesystem>
#include <map>
#include <string_view>

#include "bench/frame_meter.h"
#include "engine/base/math.h"

// Stretches of play to measure. Each but the first goes on from a living puppet and an open HUD.
namespace smithereens {

// A JPEG with detail all over, as a phone's camera takes them.
void WriteCameraPhoto(const std::filesystem::path& file, IVec2 size);

// From a new profile to the Rifle, Sticks and the Basement, with everything at rest.
void GetReady(HeadlessGame& game);

FrameCosts Idle(HeadlessGame& game, FrameMeter& meter);

// Ends at the knock-out.
FrameCosts Fight(HeadlessGame& game, FrameMeter& meter);

// The reference for a fight's simulation: the puppet's rag-doll alone, its bodies, joints and
// muscles as the fight has them, in a world with nothing of the game, shot as the Rifle shoots it
// for `frames` frames. Only the CPU time of each frame is measured.
FrameCosts BareRagdoll(int frames, std::uint64_t seed);

// The longest frame of each window's first opening in seconds, by its class. It goes on from the
// end of a fight, whose window is the first.
std::map<std::string_view, double> OpenWindows(HeadlessGame& game, FrameMeter& meter);

// A burst of fire, so that there is something to clear away; then the frames from the click on the
// Restart button until the new scene takes input.
FrameCosts Restart(HeadlessGame& game, FrameMeter& meter);

// Puts a copy of `photo` in the picker's folder and opens the take-photo window; then the frames
// from the press on its pick button until the HUD is back, with the photo cropped onto the face.
FrameCosts PickPhoto(HeadlessGame& game, FrameMeter& meter, const std::filesystem::path& photo);

// Opens the take-photo window again; then the frames from the press on its pick button, through
// picking the photo left by PickPhoto and closing the window at once, until the HUD is back.
FrameCosts LeavePhoto(HeadlessGame& game, FrameMeter& meter, const std::filesystem::path& photo);

}  // namespace smithereens
