#pragma once

namespace smithereens {

class SceneObject;
class TemplateLibrary;

// Under "levels/" and the names in config/levels.json.
void RegisterLevels(TemplateLibrary& library);

void BuildBasement(SceneObject& root);

}  // namespace smithereens
