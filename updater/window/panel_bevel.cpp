/*
 * Computes the four one-pixel rectangles of a panel's raised or lowered outer bevel for a front
 * end to fill.
 */
#include "updater/window/panel_bevel.h"

namespace nur {

std::vector<BevelStroke> PanelBevel(pcyl::TBevelCut bevel, int width, int height) {
  if (bevel != pcyl::bvRaised && bevel != pcyl::bvLowered) return {};
  const bool raised = bevel == pcyl::bvRaised;
  const pcyl::TColor top_left = raised ? pcyl::clBtnHighlight : pcyl::clBtnShadow;
  const pcyl::TColor bottom_right = raised ? pcyl::clBtnShadow : pcyl::clBtnHighlight;
  // For a 4x3 panel: top 0,0 3x1; left 0,0 1x2; right 3,0 1x3; bottom 0,2 4x1.
  return {
      {0, 0, width - 1, 1, top_left},
      {0, 0, 1, height - 1, top_left},
      {width - 1, 0, 1, height, bottom_right},
      {0, height - 1, width, 1, bottom_right},
  };
}

}  // namespace nur
