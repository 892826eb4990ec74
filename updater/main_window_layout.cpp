/*
 * Holds the main window's layout as constant tables and applies part of it. kMainWindow gives the
 * window's own values and its components, each with its bounds, caption, font, bevel and image
 * file. MainWindow hands the table out, and IndexOf and Component look a component up by name.
 * ApplyProgressCyl1Layout takes ProgressCyl1's bounds from that table and all its other values
 * from kProgressCyl1.
 */
#include "updater/main_window_layout.h"

#include <cstdint>
#include <stdexcept>

namespace nur {
namespace {

using namespace pcyl;

TFont SansSerif(int height, TFontStyles style) {
  return TFont{"MS Sans Serif", height, style, clWindowText, kDefaultCharset};
}

// The first panel covers 479 by 116 from 0,0, and the unnamed panel sits 1 in from each side, at
// 1,1 with size 477 by 114.
const MainWindowLayout kMainWindow{
    "fmMain",
    479,
    116,
    clBtnFace,
    SansSerif(-11, 0),
    {
        {"Panel1", ComponentKind::Panel, kWindowParent, 0, 0, 479, 116, "", {}, bvRaised, ""},
        {"", ComponentKind::Panel, 0, 1, 1, 477, 114, "", {}, bvLowered, ""},
        {"Label1", ComponentKind::Label, 1, 127, 68, 9, 13, "...", {}, bvNone, ""},
        {"Label2", ComponentKind::Label, 1, 8, 68, 116, 13, "Verificando Archivo:",
         SansSerif(-11, fsBold), bvNone, ""},
        {"Image1", ComponentKind::Image, 1, 400, 12, 63, 61, "", {}, bvNone, "logo.jpg"},
        {"ProgressCyl1", ComponentKind::ProgressCyl, 1, 3, 86, 470, 22, "", {}, bvNone, ""},
        {"StaticText1", ComponentKind::StaticText, 1, 4, 37, 272, 24,
         "Verificación de Nuevas Versiones", SansSerif(-17, fsBold), bvNone, ""},
        {"StaticText2", ComponentKind::StaticText, 1, 4, 5, 302, 28,
         "Brivane Corporation S.A de C.V.", SansSerif(-19, fsBold), bvNone, ""},
    },
};

struct ColorStyleValues {
  std::int32_t intensity_rgb;
  float intensity;
  float intensity_factor;
  std::int32_t range_rgb;
  std::int32_t color_rgb;
  float color_factor;
  float light_angle;
};

// ProgressCyl1's stored values besides its bounds, in published order. Min is not stored: it
// keeps its creation value.
struct ProgressCylValues {
  TColor back_border_color;
  TColor back_color;
  ColorStyleValues back_style;
  TColor bevel_color;
  TBevelCut bevel_inner;
  TBevelCut bevel_outer;
  int bevel_width;
  int border_width;
  TColor color;
  TCylinderEffect cylinder_effect;
  TFont font;
  TFontEffect font_effect;
  TFontOrientation font_orientation;
  TColor font_shadow_color;
  TColor fore_color;
  TColor fore_line_color;
  ColorStyleValues fore_style;
  int max;
  TProgressBarOrientation orientation;
  int position;
  TProEffect pro_effect;
  bool show_text;
  const char* text;
  const char* text_done;
  int step;
  bool stop_at_max;
};

// kProgressCyl1 uses these same values for both the back style and the fore style.
constexpr ColorStyleValues kStyle{255, 4, -1, 255, 255, -1, -3};

const ProgressCylValues kProgressCyl1{
    clBlack, clBtnFace, kStyle, clBtnFace, bvNone, bvLowered, 1, 2, clBtnFace, ceMaximum,
    TFont{"Arial", -12, fsBold, clBlack, kDefaultCharset}, feShadowBottomRight, foLeftToRight,
    clBtnFace, 15628032, clHighlight, kStyle, 100, pbHorizontal, 50, peCustom, true, "%",
    "100 %", 1, true,
};

// Sets the seven values in the order the fields are declared.
void ApplyStyle(TPCColorStyle& style, const ColorStyleValues& values) {
  style.SetIntensityRGB(values.intensity_rgb);
  style.SetIntensity(values.intensity);
  style.SetIntensityFactor(values.intensity_factor);
  style.SetRangeRGB(values.range_rgb);
  style.SetColorRGB(values.color_rgb);
  style.SetColorFactor(values.color_factor);
  style.SetLightAngle(values.light_angle);
}

}  // namespace

// A linear search that returns the first match. The unnamed panel is found by "" at index 1, and
// ProgressCyl1 is at index 5. A name not in the table throws std::out_of_range.
int MainWindowLayout::IndexOf(const std::string& component_name) const {
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (components[i].name == component_name) return static_cast<int>(i);
  }
  throw std::out_of_range("no component " + component_name + " in the layout of " + name);
}

const ComponentLayout& MainWindowLayout::Component(const std::string& component_name) const {
  return components[IndexOf(component_name)];
}

const MainWindowLayout& MainWindow() { return kMainWindow; }

void ApplyProgressCyl1Layout(TProgressCyl& control) {
  // Reading the bounds from kMainWindow keeps the control where the table says; a missing name
  // throws before the control is touched.
  const ComponentLayout& bounds = kMainWindow.Component("ProgressCyl1");
  const ProgressCylValues& v = kProgressCyl1;
  // Every setter runs between SetLoading(true) and SetLoading(false).
  control.SetLoading(true);
  control.SetLeft(bounds.left);
  control.SetTop(bounds.top);
  control.SetWidth(bounds.width);
  control.SetHeight(bounds.height);
  control.SetBackBorderColor(v.back_border_color);
  control.SetBackColor(v.back_color);
  ApplyStyle(control.BackStyle(), v.back_style);
  control.SetBevelColor(v.bevel_color);
  control.SetBevelInner(v.bevel_inner);
  control.SetBevelOuter(v.bevel_outer);
  control.SetBevelWidth(v.bevel_width);
  control.SetBorderWidth(v.border_width);
  control.SetColor(v.color);
  control.SetCylinderEffect(v.cylinder_effect);
  control.SetFont(v.font);
  control.SetFontEffect(v.font_effect);
  control.SetFontOrientation(v.font_orientation);
  control.SetFontShadowColor(v.font_shadow_color);
  control.SetForeColor(v.fore_color);
  control.SetForeLineColor(v.fore_line_color);
  ApplyStyle(control.ForeStyle(), v.fore_style);
  control.SetMax(v.max);
  control.SetOrientation(v.orientation);
  control.SetPosition(v.position);
  control.SetProEffect(v.pro_effect);
  control.SetShowText(v.show_text);
  control.SetText(v.text);
  control.SetTextDone(v.text_done);
  control.SetStep(v.step);
  control.SetStopAtMax(v.stop_at_max);
  control.SetLoading(false);
}

}  // namespace nur
