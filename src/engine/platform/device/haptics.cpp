/*
 * Plays haptics as rumble on SDL joysticks. A preset is a row of a table and takes the same path
 * as a constant haptic: its amplitude and frequency become the strengths of two motors, which are
 * sent to each joystick that can be opened. Until Start has made the Motors object, requests are
 * dropped.
 */
#include "engine/platform/device/haptics.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/base/math.h"

namespace smithereens {
namespace {

struct Feel {
  float amplitude;
  float frequency;
  float duration;
};

// In the order of HapticPresetType.
constexpr std::array<Feel, 9> kPresets{{
    {0.25f, 1.0f, 0.03f},  // Selection
    {0.60f, 0.7f, 0.16f},  // Success
    {0.75f, 0.4f, 0.24f},  // Warning
    {1.00f, 0.2f, 0.36f},  // Failure
    {0.35f, 0.7f, 0.04f},  // LightImpact
    {0.65f, 0.5f, 0.08f},  // MediumImpact
    {1.00f, 0.3f, 0.16f},  // HeavyImpact
    {0.90f, 1.0f, 0.04f},  // RigidImpact
    {0.40f, 0.0f, 0.14f},  // SoftImpact
}};

Uint16 MotorSpeed(float share) { return static_cast<Uint16>(Clamp01(share) * SDL_MAX_UINT16); }

}  // namespace

// The controllers that are plugged in now.
class RumbleHaptics::Motors {
 public:
  Motors() : _available(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {}

  ~Motors() {
    // Handles are closed while the subsystem that owns them still runs.
    std::ranges::for_each(_open, SDL_JoystickClose);
    if (_available) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }

  void Run(Uint16 low, Uint16 high, Uint32 milliseconds) {
    if (!_available) return;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (SDL_Joystick* joystick = Open(index))
        SDL_JoystickRumble(joystick, low, high, milliseconds);
    }
  }

 private:
  SDL_Joystick* Open(int index) {
    // Null until the joystick has been opened, so one plugged in later is opened at its first
    // rumble, and _open holds no handle twice.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    if (!joystick && (joystick = SDL_JoystickOpen(index))) _open.push_back(joystick);
    return joystick;
  }

  bool _available;
  std::vector<SDL_Joystick*> _open;
};

RumbleHaptics::RumbleHaptics() = default;
RumbleHaptics::~RumbleHaptics() = default;

void RumbleHaptics::Start() {
  if (!_motors) _motors = std::make_unique<Motors>();
}

void RumbleHaptics::PlayPreset(HapticPresetType preset) {
  // None is -1, which would turn into a huge index and make at() throw.
  if (preset == HapticPresetType::None) return;
  const Feel& feel = kPresets.at(static_cast<std::size_t>(preset));
  PlayConstant(feel.amplitude, feel.frequency, feel.duration);
}

// A controller has a slow motor and a fast one; the frequency fades from one to the other.
void RumbleHaptics::PlayConstant(float amplitude, float frequency, float duration) {
  if (!_motors || duration <= 0) return;
  // At frequency 0.5 both motors get the full amplitude. LightImpact, with amplitude 0.35 and
  // frequency 0.7, gives the slow one 0.35 * 0.6 = 0.21 and the fast one 0.35. Rounding up makes a
  // duration of 0.0004 s last 1 ms, not 0.
  _motors->Run(MotorSpeed(amplitude * Clamp01(2 - 2 * frequency)),
               MotorSpeed(amplitude * Clamp01(2 * frequency)),
               static_cast<Uint32>(std::ceil(duration * 1000)));
}

}  // namespace smithereens
