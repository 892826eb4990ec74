/*
 * Assign turns one NAME=VALUE pair into a write on a TProgressCyl. A plain name is compared with
 * SameName against each property that ForEachPublishedProperty reports. The value is converted by
 * the Read specialisation for that write's parameter type. A dotted name instead picks a member
 * setter from kStyleValues or kFontValues, for the fore style, the back style or a copy of the
 * font. Enumerations are read by their identifiers through the NamedValue tables, and any name
 * that matches nothing throws AssignmentError.
 */
#include "tools/snapshot_properties.h"

#include <string>
#include <type_traits>

#include "progress_control/published_properties.h"
#include "tools/snapshot_values.h"

namespace snapshot {
namespace {

using pcyl::TProgressCyl;
using Text = std::string_view;

// Each entry pairs an enumerator's identifier with its value; ParseName returns that value, and
// the Read specialisations below cast it back to the enumeration.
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
// Only peCustom can be given by name.
constexpr NamedValue kProEffects[] = {{"peCustom", pcyl::peCustom}};

// The text read as each type a published write takes.
template <typename Value>
Value Read(Text v);
// The primary template is declared but never defined, so a published write taking a type with no
// specialisation here would fail to link.
template <>
int Read<int>(Text v) {
  return ParseInt(v);
}
template <>
pcyl::TColor Read<pcyl::TColor>(Text v) {
  return ParseColor(v);
}
template <>
bool Read<bool>(Text v) {
  return ParseBool(v);
}
template <>
std::string Read<std::string>(Text v) {
  return std::string(v);
}
template <>
pcyl::TBevelCut Read<pcyl::TBevelCut>(Text v) {
  return pcyl::TBevelCut(ParseName(v, kBevelCuts));
}
template <>
pcyl::TCylinderEffect Read<pcyl::TCylinderEffect>(Text v) {
  return pcyl::TCylinderEffect(ParseName(v, kCylinderEffects));
}
template <>
pcyl::TFontEffect Read<pcyl::TFontEffect>(Text v) {
  return pcyl::TFontEffect(ParseName(v, kFontEffects));
}
template <>
pcyl::TFontOrientation Read<pcyl::TFontOrientation>(Text v) {
  return pcyl::TFontOrientation(ParseName(v, kFontOrientations));
}
template <>
pcyl::TProgressBarOrientation Read<pcyl::TProgressBarOrientation>(Text v) {
  return pcyl::TProgressBarOrientation(ParseName(v, kOrientations));
}
template <>
pcyl::TProEffect Read<pcyl::TProEffect>(Text v) {
  return pcyl::TProEffect(ParseName(v, kProEffects));
}

// A published write given its value as text; true when written. The font and the styles are
// not written whole from one text: their members are, by "Font.Style" and the like.
template <typename Value>
bool Write(TProgressCyl& control, void (TProgressCyl::*write)(Value), Text v) {
  using Type = std::remove_cv_t<std::remove_reference_t<Value>>;
  // Returning false leaves `written` unset in Assign, so a bare "Font" or "ForeStyle" ends as an
  // unknown property, and the caller is steered to the dotted member form.
  if constexpr (std::is_same_v<Type, pcyl::TFont> || std::is_same_v<Type, pcyl::TPCColorStyle>) {
    return false;
  } else {
    (control.*write)(Read<Type>(v));
    return true;
  }
}

template <typename Target>
struct Setter {
  // The part of the name after the dot.
  std::string_view name;
  // A plain function pointer: captureless lambdas convert to it, which lets the tables below be
  // constexpr.
  void (*assign)(Target&, Text);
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
  // Splits at the first dot, so "Font.Style" gives group "Font" and member "Style"; a second dot
  // stays in the member, which then matches no setter.
  const std::size_t dot = name.find('.');
  if (dot == Text::npos) {
    bool written = false;
    // The callback sees every published property; `!written` stops any later match from writing a
    // second time.
    pcyl::ForEachPublishedProperty([&](Text property, auto write) {
      if (!written && SameName(name, property)) written = Write(control, write, value);
    });
    // Reached both for a name that matches nothing and for a match that Write declined, such as
    // the font.
    if (!written) throw AssignmentError("unknown property \"" + std::string(name) + "\"");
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
    // A dotted name with any other group, such as "Foo.Bar", is refused here.
    throw AssignmentError("unknown property \"" + std::string(name) + "\"");
  }
}

}  // namespace snapshot
