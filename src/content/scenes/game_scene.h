#pragma once

namespace smithereens {

class SceneObject;

// What stands in the Game scene before its level, puppet, weapon and windows are created.
void BuildGameScene(SceneObject& root);

}  // namespace smithereens
