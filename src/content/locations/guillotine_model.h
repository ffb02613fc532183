#pragma once

namespace smithereens {

class SceneObject;

// A guillotine on wheels. It is parked by the back wall and rolls out to meet the puppet.
void AddGuillotine(SceneObject& level);

}  // namespace smithereens
