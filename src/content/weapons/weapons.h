#pragma once

// The template of every weapon and every piece of ammunition.
namespace smithereens {

class SceneObject;
class TemplateLibrary;

void BuildFinger(SceneObject& root);

// Thrown and fired, each with its ammunition.
void RegisterThrownWeapons(TemplateLibrary& library);
void RegisterGuns(TemplateLibrary& library);
void RegisterEnergyWeapons(TemplateLibrary& library);

// Swung by dragging, the player's own drawing among them.
void RegisterSwungWeapons(TemplateLibrary& library);

// One of a kind.
void BuildBoxingGloves(SceneObject& root);
void BuildSkyPen(SceneObject& root);
void BuildTornado(SceneObject& root);

}  // namespace smithereens
