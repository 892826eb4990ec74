#pragma once

#include "progress_control/progress_cyl.h"

namespace pcyl {

// The control's published properties in published order, each as its name and its write (a
// pointer to TProgressCyl's member function): calls visit(name, write) for each. Code that sets
// properties by name iterates this list rather than keeping one of its own. The font and the two
// styles are written whole; their members are the TFont fields and the TPCColorStyle writes.
template <typename Visitor>
void ForEachPublishedProperty(Visitor&& visit) {
  visit("Left", &TProgressCyl::SetLeft);
  visit("Top", &TProgressCyl::SetTop);
  visit("Width", &TProgressCyl::SetWidth);
  visit("Height", &TProgressCyl::SetHeight);
  visit("BackBorderColor", &TProgressCyl::SetBackBorderColor);
  visit("BackColor", &TProgressCyl::SetBackColor);
  visit("BackStyle", &TProgressCyl::SetBackStyle);
  visit("BevelColor", &TProgressCyl::SetBevelColor);
  visit("BevelInner", &TProgressCyl::SetBevelInner);
  visit("BevelOuter", &TProgressCyl::SetBevelOuter);
  visit("BevelWidth", &TProgressCyl::SetBevelWidth);
  visit("BorderWidth", &TProgressCyl::SetBorderWidth);
  visit("Color", &TProgressCyl::SetColor);
  visit("CylinderEffect", &TProgressCyl::SetCylinderEffect);
  visit("Font", &TProgressCyl::SetFont);
  visit("FontEffect", &TProgressCyl::SetFontEffect);
  visit("FontOrientation", &TProgressCyl::SetFontOrientation);
  visit("FontShadowColor", &TProgressCyl::SetFontShadowColor);
  visit("ForeColor", &TProgressCyl::SetForeColor);
  visit("ForeLineColor", &TProgressCyl::SetForeLineColor);
  visit("ForeStyle", &TProgressCyl::SetForeStyle);
  visit("Max", &TProgressCyl::SetMax);
  visit("Min", &TProgressCyl::SetMin);
  visit("Orientation", &TProgressCyl::SetOrientation);
  visit("Position", &TProgressCyl::SetPosition);
  visit("ProEffect", &TProgressCyl::SetProEffect);
  visit("ShowText", &TProgressCyl::SetShowText);
  visit("Text", &TProgressCyl::SetText);
  visit("TextDone", &TProgressCyl::SetTextDone);
  visit("Step", &TProgressCyl::SetStep);
  visit("StopAtMax", &TProgressCyl::SetStopAtMax);
}

}  // namespace pcyl
