#pragma once

namespace smithereens {

enum class CharacterId;
class SceneObject;
class TemplateLibrary;

// A living, breakable puppet of that character.
//
//   root            PuppetRoot, the body, its health and its effects
//     Model         what is seen: bones, segments, shards and the face
//     Ragdoll       the muscle controller and its bodies
//     Behaviour     commands, the road, the counter-attack and grabbing
//     Speech        the bubble's canvas and its two speakers
void BuildPuppet(SceneObject& root, CharacterId id);

// One template for each character, under "puppets/".
void RegisterPuppets(TemplateLibrary& library);

}  // namespace smithereens
