#pragma once

#include "content/ui/kit.h"

namespace smithereens {

class GalleryWindowMediator;

// Each fills the board of one tab, and tells the mediator of its cells.
void AddWeaponCells(UiNode board, GalleryWindowMediator& mediator);
void AddLocationCells(UiNode board, GalleryWindowMediator& mediator);
void AddCharacterCells(UiNode board, GalleryWindowMediator& mediator);
void AddFaceCells(UiNode board, GalleryWindowMediator& mediator);

}  // namespace smithereens
