#pragma once

namespace smithereens {

class TemplateLibrary;

// Registers every template that the game loads by its resource path.
void RegisterResources(TemplateLibrary& library);

}  // namespace smithereens
