#pragma once

namespace smithereens {

class Container;

// Everything that lives for the whole run. Nothing is created yet, and no save is touched.
void InstallApplication(Container& container);

}  // namespace smithereens
