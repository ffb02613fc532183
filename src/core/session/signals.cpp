/*
 * Builds one signal bus from a list of types fixed at compile time and hands it to the container,
 * so a new signal has to be added to that list as well.
 */
#include "core/session/signals.h"

#include "engine/inject/container.h"

namespace smithereens {

namespace {

// The fold over the comma operator calls Declare once for each type, in the order given.
template <class... Signals>
SignalBus BusOf() {
  SignalBus bus;
  (bus.Declare<Signals>(), ...);
  return bus;
}

}  // namespace

void SignalsInstaller(Container& container) {
  container.BindValue(
      BusOf<StartGameSignal, SkipLevelSignal, NextLevelSignal, VictoryLevelSignal, FailLevelSignal,
            RestartLevelSignal, ShowInputTutorialSignal, HideInputTutorialSignal, PuppetLoadSignal,
            PuppetUnloadSignal, SelectFaceInGallerySignal, ClearFaceSignal, FaceCroppedSignal,
            DrawWeaponGetSignal, TakePhotoGetSignal, GalleryClosedSignal>());
}

}  // namespace smithereens
