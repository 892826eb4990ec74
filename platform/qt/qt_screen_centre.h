#pragma once

#include <QScreen>
#include <QWidget>

// Moves a top-level window so that it lies centred on its screen (the whole screen, not the work
// area), with its frame where the platform already knows it. Call it once the window has its
// final size.
inline void MoveToScreenCentre(QWidget& window) {
  const QRect screen = window.screen()->geometry();
  const QSize outer = window.frameGeometry().size();
  window.move(screen.x() + (screen.width() - outer.width()) / 2,
              screen.y() + (screen.height() - outer.height()) / 2);
}
