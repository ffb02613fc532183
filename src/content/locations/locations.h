#pragma once

namespace smithereens {

class SceneObject;
class TemplateLibrary;

// Under "levels/" and the names in config/levels.json.
void RegisterLevels(TemplateLibrary& library);

void BuildBasement(SceneObject& root);
void BuildSpace(SceneObject& root);
void BuildDungeon(SceneObject& root);
void BuildForest(SceneObject& root);
void BuildStoreroom(SceneObject& root);

}  // namespace smithereens
