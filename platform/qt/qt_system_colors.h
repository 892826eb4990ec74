#pragma once

#include <QGuiApplication>
#include <QPalette>

#include "progress_control/colors.h"

namespace nur::qt {

// The classic system colour table as a Qt palette has it: each index with a palette role takes
// that role's colour; the others keep their Windows 10 values.
pcyl::SystemColorTable QtSystemColors(const QPalette& palette = QGuiApplication::palette());

}  // namespace nur::qt
