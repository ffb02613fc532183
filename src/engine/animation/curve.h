#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/base/math.h"

namespace smithereens {

// A smooth line through keys in rising time, level before the first and after the last. It never
// overshoots a key; through two keys it is straight.
template <class T = float>
class Curve {
 public:
  struct Key {
    float time;
    T value;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : _keys(keys) {}

  T operator()(float time) const {
    if (_keys.empty()) return T();
    if (time <= _keys.front().time || std::isnan(time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    const std::size_t next = std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin();
    const Key& a = _keys[next - 1];
    const Key& b = _keys[next];
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const T bend = Tangent(next - 1) * (1 - t) - Tangent(next) * t;
    return Lerp(a.value, b.value, t * t * (3 - 2 * t)) + bend * (span * t * (1 - t));
  }

 private:
  T Slope(std::size_t from) const {
    const float span = _keys[from + 1].time - _keys[from].time;
    return (_keys[from + 1].value - _keys[from].value) / std::max(span, 1e-6f);
  }

  // The harmonic mean of the slopes on both sides, and level where they disagree.
  T Tangent(std::size_t key) const {
    const T before = Slope(key == 0 ? 0 : key - 1);
    const T after = Slope(std::min(key, _keys.size() - 2));
    return (before * glm::abs(after) + after * glm::abs(before)) /
           (glm::abs(before) + glm::abs(after) + 1e-9f);
  }

  std::vector<Key> _keys;
};

}  // namespace smithereens
