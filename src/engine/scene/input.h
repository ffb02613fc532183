#pragma once

#include <bitset>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/owner.h"

namespace smithereens {

class World;

// One change of the finger. A touch and a click are the same finger.
struct PointerEvent {
  enum class Kind { Press, Move, Release, Wheel };

  Kind kind = Kind::Move;
  Vec2 position;           // Pixels from the screen's lower left.
  float wheel = 0;         // Notches, positive away from the user.
  bool cancelled = false;  // A release that the user did not make.
};

// The finger and the keys as this frame sees them. A system of the world: the platform posts to it
// between frames, and what was posted takes effect at the start of the next.
class Input : public Owner {
 public:
  explicit Input(World& world);

  // A press while pressed and a release while released are dropped.
  void Post(PointerEvent event);

  // Keys are their upper-case ASCII letter or digit.
  void PostKey(char key, bool down);

  // Lets go of the finger and the keys at once, between frames; for a loss of focus.
  void ReleaseAll();

  Vec2 PointerPosition() const { return _position; }
  bool IsPointerDown() const { return _down; }
  bool WentDown() const { return _wentDown; }  // In this frame.
  bool WentUp() const { return _wentUp; }

  // A key pressed and released within one frame counts as held for that frame.
  bool IsKeyHeld(char key) const { return _heldKeys[Index(key)] || WasKeyPressed(key); }
  bool WasKeyPressed(char key) const { return _pressedKeys[Index(key)]; }

  // Raised for each event as it takes effect.
  Event<const PointerEvent&> OnPointer;

 private:
  struct KeyEvent {
    char key;
    bool down;
  };

  static std::size_t Index(char key) { return static_cast<unsigned char>(key); }
  void BeginFrame();
  void Apply(const PointerEvent& event);

  std::vector<PointerEvent> _postedPointer;
  std::vector<KeyEvent> _postedKeys;
  std::bitset<256> _heldKeys;
  std::bitset<256> _pressedKeys;
  Vec2 _position;
  bool _down = false;
  bool _wentDown = false;
  bool _wentUp = false;
  bool _releaseIsUnseen = false;  // Made between frames, so the next one has yet to show it.
};

}  // namespace smithereens
