#pragma once

#include "engine/base/ref.h"
#include "engine/inject/signal_bus.h"
#include "engine/render/texture.h"
#include "screens/tutorials/input_tutorial_id.h"

namespace smithereens {

class Container;
class PuppetRoot;

struct StartGameSignal {};
struct SkipLevelSignal {};
struct NextLevelSignal {};
struct VictoryLevelSignal {};
struct FailLevelSignal {};
struct RestartLevelSignal {};

struct ShowInputTutorialSignal {
  InputTutorialId Id;
};

struct HideInputTutorialSignal {};

// A puppet has been created, and is not yet on its spawn point.
struct PuppetLoadSignal {
  Ref<PuppetRoot> Root;
};

// A puppet is about to be replaced.
struct PuppetUnloadSignal {
  Ref<PuppetRoot> Root;
};

struct SelectFaceInGallerySignal {
  Texture faceTexture;
};

struct ClearFaceSignal {};

struct FaceCroppedSignal {
  Texture croppedTexture;
};

struct DrawWeaponGetSignal {};
struct TakePhotoGetSignal {};
struct GalleryClosedSignal {};

// Binds a SignalBus on which all of the above are declared.
void SignalsInstaller(Container& container);

}  // namespace smithereens
