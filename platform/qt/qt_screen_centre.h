#pragma once

#include <QWidget>

namespace nur::qt {

// Moves a top-level window so that it lies centred on its screen (the whole screen, not the work
// area), with its frame where the platform already knows it. Call it once the window has its
// final size.
void MoveToScreenCentre(QWidget& window);

}  // namespace nur::qt
