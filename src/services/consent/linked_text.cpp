/*
 * Opens the address last given to Initialize; Construct must have supplied the device.
 */
#include "services/consent/linked_text.h"

#include "engine/platform/device/device.h"

namespace smithereens {

void LinkedText::OnPointerClick(const PointerData&) { _device->OpenUrl(_url); }

}  // namespace smithereens
