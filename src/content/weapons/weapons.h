#pragma once

// The template of every weapon and every piece of ammunition.
namespace smithereens {

class SceneObject;

void BuildFinger(SceneObject& root);

// Thrown and fired.

// Swung.

// One of a kind.

}  // namespace smithereens
