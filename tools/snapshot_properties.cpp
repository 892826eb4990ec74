#include "tools/snapshot_properties.h"

#include <string>

#include "tools/snapshot_values.h"

namespace snapshot {
namespace {

using pcyl::TProgressCyl;
using Text = std::string_view;

constexpr NamedValue kBevelCuts[] = {{"bvNone", pcyl::bvNone},
                                     {"bvLowered", pcyl::bvLowered},
                                     {"bvRaised", pcyl::bvRaised},
                                     {"bvSpace", pcyl::bvSpace}};
constexpr NamedValue kCylinderEffects[] = {
    {"ceFlat", pcyl::ceFlat},     {"ceUltraLow", pcyl::ceUltraLow}, {"ceLow", pcyl::ceLow},
    {"ceMedium", pcyl::ceMedium}, {"ceHigh", pcyl::ceHigh},         {"ceMaximum", pcyl::ceMaximum}};
constexpr NamedValue kFontEffects[] = {{"feNone", pcyl::feNone},
                                       {"feInvert", pcyl::feInvert},
                                       {"feShadowTopLeft", pcyl::feShadowTopLeft},
                                       {"feShadowBottomRight", pcyl::feShadowBottomRight}};
constexpr NamedValue kFontOrientations[] = {{"foLeftToRight", pcyl::foLeftToRight},
                                            {"foTopToBottom", pcyl::foTopToBottom},
                                            {"foBottomToTop", pcyl::foBottomToTop}};
constexpr NamedValue kOrientations[] = {{"pbHorizontal", pcyl::pbHorizontal},
                                        {"pbVertical", pcyl::pbVertical}};
constexpr NamedValue kProEffects[] = {{"peCustom", pcyl::peCustom}};

template <typename Target>
struct Setter {
  std::string_view name;
  void (*assign)(Target&, Text);
};

constexpr Setter<TProgressCyl> kControlProperties[] = {
    {"Left", [](TProgressCyl& c, Text v) { c.SetLeft(ParseInt(v)); }},
    {"Top", [](TProgressCyl& c, Text v) { c.SetTop(ParseInt(v)); }},
    {"Width", [](TProgressCyl& c, Text v) { c.SetWidth(ParseInt(v)); }},
    {"Height", [](TProgressCyl& c, Text v) { c.SetHeight(ParseInt(v)); }},
    {"BackBorderColor", [](TProgressCyl& c, Text v) { c.SetBackBorderColor(ParseColor(v)); }},
    {"BackColor", [](TProgressCyl& c, Text v) { c.SetBackColor(ParseColor(v)); }},
    {"BevelColor", [](TProgressCyl& c, Text v) { c.SetBevelColor(ParseColor(v)); }},
    {"BevelInner",
     [](TProgressCyl& c, Text v) { c.SetBevelInner(pcyl::TBevelCut(ParseName(v, kBevelCuts))); }},
    {"BevelOuter",
     [](TProgressCyl& c, Text v) { c.SetBevelOuter(pcyl::TBevelCut(ParseName(v, kBevelCuts))); }},
    {"BevelWidth", [](TProgressCyl& c, Text v) { c.SetBevelWidth(ParseInt(v)); }},
    {"BorderWidth", [](TProgressCyl& c, Text v) { c.SetBorderWidth(ParseInt(v)); }},
    {"Color", [](TProgressCyl& c, Text v) { c.SetColor(ParseColor(v)); }},
    {"CylinderEffect",
     [](TProgressCyl& c, Text v) {
       c.SetCylinderEffect(pcyl::TCylinderEffect(ParseName(v, kCylinderEffects)));
     }},
    {"FontEffect", [](TProgressCyl& c,
                      Text v) { c.SetFontEffect(pcyl::TFontEffect(ParseName(v, kFontEffects))); }},
    {"FontOrientation",
     [](TProgressCyl& c, Text v) {
       c.SetFontOrientation(pcyl::TFontOrientation(ParseName(v, kFontOrientations)));
     }},
    {"FontShadowColor", [](TProgressCyl& c, Text v) { c.SetFontShadowColor(ParseColor(v)); }},
    {"ForeColor", [](TProgressCyl& c, Text v) { c.SetForeColor(ParseColor(v)); }},
    {"ForeLineColor", [](TProgressCyl& c, Text v) { c.SetForeLineColor(ParseColor(v)); }},
    {"Max", [](TProgressCyl& c, Text v) { c.SetMax(ParseInt(v)); }},
    {"Min", [](TProgressCyl& c, Text v) { c.SetMin(ParseInt(v)); }},
    {"Orientation",
     [](TProgressCyl& c, Text v) {
       c.SetOrientation(pcyl::TProgressBarOrientation(ParseName(v, kOrientations)));
     }},
    {"Position", [](TProgressCyl& c, Text v) { c.SetPosition(ParseInt(v)); }},
    {"ProEffect",
     [](TProgressCyl& c, Text v) { c.SetProEffect(pcyl::TProEffect(ParseName(v, kProEffects))); }},
    {"ShowText", [](TProgressCyl& c, Text v) { c.SetShowText(ParseBool(v)); }},
    {"Text", [](TProgressCyl& c, Text v) { c.SetText(std::string(v)); }},
    {"TextDone", [](TProgressCyl& c, Text v) { c.SetTextDone(std::string(v)); }},
    {"Step", [](TProgressCyl& c, Text v) { c.SetStep(ParseInt(v)); }},
    {"StopAtMax", [](TProgressCyl& c, Text v) { c.SetStopAtMax(ParseBool(v)); }},
};

constexpr Setter<pcyl::TPCColorStyle> kStyleValues[] = {
    {"IntensityRGB", [](pcyl::TPCColorStyle& s, Text v) { s.SetIntensityRGB(ParseInt(v)); }},
    {"Intensity", [](pcyl::TPCColorStyle& s, Text v) { s.SetIntensity(ParseFloat(v)); }},
    {"IntensityFactor",
     [](pcyl::TPCColorStyle& s, Text v) { s.SetIntensityFactor(ParseFloat(v)); }},
    {"RangeRGB", [](pcyl::TPCColorStyle& s, Text v) { s.SetRangeRGB(ParseInt(v)); }},
    {"ColorRGB", [](pcyl::TPCColorStyle& s, Text v) { s.SetColorRGB(ParseInt(v)); }},
    {"ColorFactor", [](pcyl::TPCColorStyle& s, Text v) { s.SetColorFactor(ParseFloat(v)); }},
    {"LightAngle", [](pcyl::TPCColorStyle& s, Text v) { s.SetLightAngle(ParseFloat(v)); }},
};

constexpr Setter<pcyl::TFont> kFontValues[] = {
    {"Name", [](pcyl::TFont& f, Text v) { f.Name = std::string(v); }},
    {"Height", [](pcyl::TFont& f, Text v) { f.Height = ParseInt(v); }},
    {"Size", [](pcyl::TFont& f, Text v) { f.SetSize(ParseInt(v)); }},
    {"Style", [](pcyl::TFont& f, Text v) { f.Style = ParseFontStyles(v); }},
    {"Color", [](pcyl::TFont& f, Text v) { f.Color = ParseColor(v); }},
};

template <typename Target, std::size_t N>
const Setter<Target>& Find(const Setter<Target> (&table)[N], Text member, Text name) {
  for (const Setter<Target>& entry : table) {
    if (SameName(member, entry.name)) return entry;
  }
  throw AssignmentError("unknown property \"" + std::string(name) + "\"");
}

}  // namespace

void Assign(TProgressCyl& control, Text name, Text value) {
  const std::size_t dot = name.find('.');
  if (dot == Text::npos) {
    Find(kControlProperties, name, name).assign(control, value);
    return;
  }
  const Text group = name.substr(0, dot);
  const Text member = name.substr(dot + 1);
  if (SameName(group, "ForeStyle")) {
    Find(kStyleValues, member, name).assign(control.ForeStyle(), value);
  } else if (SameName(group, "BackStyle")) {
    Find(kStyleValues, member, name).assign(control.BackStyle(), value);
  } else if (SameName(group, "Font")) {
    // The font is written whole, as an owner assigns it.
    pcyl::TFont font = control.Font();
    Find(kFontValues, member, name).assign(font, value);
    control.SetFont(font);
  } else {
    throw AssignmentError("unknown property \"" + std::string(name) + "\"");
  }
}

}  // namespace snapshot
