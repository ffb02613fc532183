#pragma once

namespace smithereens {

class SceneObject;

void BuildLoadingScene(SceneObject& root);

// What hides a reload. It belongs to the application, not to a scene.
void BuildCurtain(SceneObject& root);

}  // namespace smithereens
