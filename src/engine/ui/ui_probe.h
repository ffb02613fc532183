#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

// What a script needs in order to work the UI as a player would.
namespace smithereens {

class Button;
class SceneObject;
class World;

// The active objects of that name on enabled canvases, front first.
std::vector<Ref<SceneObject>> FindUiObjects(World& world, std::string_view name);

// The buttons that would answer a click at their centre as things stand.
std::vector<Ref<Button>> FindClickableButtons(World& world);

// Moves every enabled scroll view above the object until it shows.
void ScrollIntoView(SceneObject& object);

// The centre of its rectangle, in pixels.
Vec2 ScreenCenter(const SceneObject& object);

// The object whose handlers would get a click there, or else the one that would merely stop it.
SceneObject* FindClickReceiver(World& world, Vec2 screen);

// Whether a click at its centre lands on it or inside it, or on a button that it is part of.
bool WouldTakeClick(SceneObject& object);

}  // namespace smithereens
