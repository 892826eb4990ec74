#pragma once

#include <vector>

#include "progress_control/colors.h"
#include "progress_control/progress_cyl.h"

namespace nur {

// One filled rectangle of a panel's bevel, in the panel's own coordinates.
struct BevelStroke {
  int left, top, width, height;
  pcyl::TColor color;
  friend bool operator==(const BevelStroke&, const BevelStroke&) = default;
};

// The 1-pixel outer bevel of a panel: top row and left column in the top-left colour, bottom row
// and right column in the bottom-right colour, which owns both far corners (top right and bottom
// left). Raised is light over dark, lowered dark over light; other cuts draw nothing.
std::vector<BevelStroke> PanelBevel(pcyl::TBevelCut bevel, int width, int height);

}  // namespace nur
