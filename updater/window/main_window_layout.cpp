/*
 * Holds the main window's layout as constant data, with ProgressCyl1's stored property values
 * beside it, and applies those values to a live control. Lookups go by name through IndexOf, which
 * throws std::out_of_range for an unknown name, and Component indexes the list with its result.
 * ApplyProgressCyl1Layout takes the bar's bounds from the window layout and every other value from
 * kProgressCyl1, setting them between SetLoading(true) and SetLoading(false) in the order the
 * fields are declared.
 */
#include "updater/window/main_window_layout.h"

#include <cstdint>
#include <stdexcept>

namespace nur {
namespace {

using namespace pcyl;

// Every window font shares this face, colour and charset; callers vary only the height and the
// style.
TFont SansSerif(int height, TFontStyles style) {
  return TFont{.Name = "MS Sans Serif",
               .Height = height,
               .Style = style,
               .Color = clWindowText,
               .Charset = kDefaultCharset};
}

// clang-format off
const MainWindowLayout kMainWindow{
    .name = "fmMain",
    .client_width = 479,
    .client_height = 116,
    .color = clBtnFace,
    .font = SansSerif(-11, 0),
    .components =
        {
            {.name = "Panel1", .kind = ComponentKind::Panel, .parent = kWindowParent,
             .left = 0, .top = 0, .width = 479, .height = 116, .bevel_outer = bvRaised},
            {.name = "", .kind = ComponentKind::Panel, .parent = 0,
             .left = 1, .top = 1, .width = 477, .height = 114, .bevel_outer = bvLowered},
            {.name = "Label1", .kind = ComponentKind::Label, .parent = 1,
             .left = 127, .top = 68, .width = 9, .height = 13, .caption = "..."},
            {.name = "Label2", .kind = ComponentKind::Label, .parent = 1,
             .left = 8, .top = 68, .width = 116, .height = 13, .caption = "Verificando Archivo:",
             .font = SansSerif(-11, fsBold)},
            {.name = "Image1", .kind = ComponentKind::Image, .parent = 1,
             .left = 400, .top = 12, .width = 63, .height = 61, .picture = "logo.jpg"},
            {.name = "ProgressCyl1", .kind = ComponentKind::ProgressCyl, .parent = 1,
             .left = 3, .top = 86, .width = 470, .height = 22},
            {.name = "StaticText1", .kind = ComponentKind::StaticText, .parent = 1,
             .left = 4, .top = 37, .width = 272, .height = 24,
             .caption = "Verificación de Nuevas Versiones", .font = SansSerif(-17, fsBold)},
            {.name = "StaticText2", .kind = ComponentKind::StaticText, .parent = 1,
             .left = 4, .top = 5, .width = 302, .height = 28,
             .caption = "Brivane Corporation S.A de C.V.", .font = SansSerif(-19, fsBold)},
        },
};
// clang-format on

struct ColorStyleValues {
  // One TPCColorStyle's values, declared in the order ApplyStyle sets them.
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
  // Declared in the order ApplyProgressCyl1Layout sets them; a value added here needs its setter
  // call at the matching place there.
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
  // These point at string literals, so they stay valid for the whole run.
  const char* text;
  const char* text_done;
  int step;
  bool stop_at_max;
};

// Shared by back_style and fore_style, so both styles get identical values.
constexpr ColorStyleValues kStyle{
    .intensity_rgb = 255,
    .intensity = 4,
    .intensity_factor = -1,
    .range_rgb = 255,
    .color_rgb = 255,
    .color_factor = -1,
    .light_angle = -3,
};

// The bounds are not repeated here: ApplyProgressCyl1Layout reads them from kMainWindow's
// ProgressCyl1 entry.
const ProgressCylValues kProgressCyl1{
    .back_border_color = clBlack,
    .back_color = clBtnFace,
    .back_style = kStyle,
    .bevel_color = clBtnFace,
    .bevel_inner = bvNone,
    .bevel_outer = bvLowered,
    .bevel_width = 1,
    .border_width = 2,
    .color = clBtnFace,
    .cylinder_effect = ceMaximum,
    .font = TFont{.Name = "Arial",
                  .Height = -12,
                  .Style = fsBold,
                  .Color = clBlack,
                  .Charset = kDefaultCharset},
    .font_effect = feShadowBottomRight,
    .font_orientation = foLeftToRight,
    .font_shadow_color = clBtnFace,
    .fore_color = RgbColor(0, 119, 238),
    .fore_line_color = clHighlight,
    .fore_style = kStyle,
    .max = 100,
    .orientation = pbHorizontal,
    .position = 50,
    .pro_effect = peCustom,
    .show_text = true,
    .text = "%",
    .text_done = "100 %",
    .step = 1,
    .stop_at_max = true,
};

// Sets the seven values in field order on the style the control hands out by reference.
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

// A linear search in creation order, so the first of duplicate names wins, and an empty name finds
// the unnamed inner panel at index 1. For example, "ProgressCyl1" gives 5.
int MainWindowLayout::IndexOf(const std::string& component_name) const {
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (components[i].name == component_name) return static_cast<int>(i);
  }
  throw std::out_of_range("no component " + component_name + " in the layout of " + name);
}

// Needs no bounds check: IndexOf either returns a valid index or throws.
const ComponentLayout& MainWindowLayout::Component(const std::string& component_name) const {
  return components[IndexOf(component_name)];
}

// A reference to namespace-scope data, valid for the rest of the run.
const MainWindowLayout& MainWindow() { return kMainWindow; }

void ApplyProgressCyl1Layout(TProgressCyl& control) {
  // An unknown name throws here, before the control is touched.
  const ComponentLayout& bounds = kMainWindow.Component("ProgressCyl1");
  const ProgressCylValues& v = kProgressCyl1;
  // Opens the loading phase that the last line closes, so every setter between them runs inside
  // it.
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
  // Max is set before Position, so the position 50 lands in a range that already ends at 100.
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
