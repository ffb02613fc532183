#pragma once

namespace smithereens {

class ImageGraphic;
class SceneObject;

// Makes `root` the canvas that is seen while the game loads. Gives the bar's empty fill.
ImageGraphic& BuildLoadingView(SceneObject& root);

// Makes `root` the canvas that hides a reload. Gives the curtain, clear and disabled.
ImageGraphic& BuildCurtainView(SceneObject& root);

}  // namespace smithereens
