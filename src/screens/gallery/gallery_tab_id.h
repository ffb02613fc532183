/*
 * Keys that tie a gallery tab button to its tab.
 */
#pragma once

namespace smithereens {

enum class GalleryTabId { Weapon, Location, Character, Face };

}  // namespace smithereens
