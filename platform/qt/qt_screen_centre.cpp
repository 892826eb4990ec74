/*
 * Centres a top-level window on its whole screen by splitting the space left beside its outer
 * frame equally.
 */
#include "platform/qt/qt_screen_centre.h"

#include <QScreen>

namespace nur::qt {

void MoveToScreenCentre(QWidget& window) {
  const QRect screen = window.screen()->geometry();
  const QSize outer = window.frameGeometry().size();
  window.move(screen.x() + (screen.width() - outer.width()) / 2,
              screen.y() + (screen.height() - outer.height()) / 2);
}

}  // namespace nur::qt
