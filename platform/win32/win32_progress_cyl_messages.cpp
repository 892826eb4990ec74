/*
 * Carries out the window class's messages on a TProgressCyl. ProgressCylMessage offers each
 * message first to ProgressBarMessage, which handles the system progress bar's PBM_ range,
 * position and step messages, and then to PropertyMessage, which handles the PCM_ messages. PCM_
 * property messages go through kProperties, a table of getter and setter pairs indexed by the PCP_
 * identifier. Colour style, font and text messages convert between the caller's structures
 * (UTF-16, fixed fields) and the control's own types (UTF-8 strings). Each write goes through the
 * control's setters, so the control applies its own rules and repaints.
 */
#include "platform/win32/win32_progress_cyl_messages.h"

#include <progresscyl/win32_progress_cyl_class.h>

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <string>

#include "updater/wide_text_win32.h"

namespace nur::win32 {

namespace {

using pcyl::SaturateToInt;
using pcyl::TProgressCyl;

// --- The system progress bar's messages --------------------------------------------------------

LRESULT PackedRange(const TProgressCyl& control) {
  // Each end keeps only its low 16 bits, the old packed form that PBM_SETRANGE answers with.
  return MAKELRESULT(LOWORD(control.Min()), LOWORD(control.Max()));
}

// Both ends in one step. Each write keeps Min below Max, so the end that moves away from the
// other goes first: no order of the old and new range leaves a write refused.
bool SetRange(TProgressCyl& control, int low, int high) {
  // A reversed range is refused and the control is left unchanged.
  if (low > high) return false;
  // An empty range is widened by one so that Min stays below Max: (5, 5) becomes 5..6, and
  // (INT32_MAX, INT32_MAX) moves its low end down to INT32_MAX - 1 instead.
  if (low == high) {
    if (high == INT32_MAX) {
      --low;
    } else {
      ++high;
    }
  }
  // Example: the control holds 0..10 and the new range is 20..30. Since 20 >= 10, Max becomes 30
  // first and then Min becomes 20; setting Min first would put it above the old Max of 10.
  if (low >= control.Max()) {
    control.SetMax(high);
    control.SetMin(low);
  } else {
    control.SetMin(low);
    control.SetMax(high);
  }
  return true;
}

// A step past either end starts over from the other one, around the range.
int Wrapped(const TProgressCyl& control, std::int64_t position) {
  if (position >= control.Min() && position <= control.Max()) return static_cast<int>(position);
  // Example: range 0..100 and position 105 give range 100 and offset 5, so the position becomes 5;
  // position -3 gives offset 97.
  const std::int64_t range = std::int64_t{control.Max()} - control.Min();
  // C++ % keeps the sign of the left operand, so the range is added and the remainder taken again
  // to bring negative positions into 0..range-1.
  const std::int64_t offset = ((position - control.Min()) % range + range) % range;
  return static_cast<int>(control.Min() + offset);
}

// True when the message is one of the PBM_ messages, with `result` set as the system progress bar
// would answer. The position is read before any write, so the setting messages answer with the
// position they replaced.
bool ProgressBarMessage(TProgressCyl& control, UINT message, WPARAM wparam, LPARAM lparam,
                        LRESULT& result) {
  const int previous = control.Position();
  switch (message) {
    case PBM_SETRANGE:
    case PBM_SETRANGE32: {
      // The old range is read before the write so that PBM_SETRANGE and PBM_SETRANGE32 can answer
      // with it; a refused range answers 0.
      const LRESULT range = PackedRange(control);
      const bool set = message == PBM_SETRANGE
                           ? SetRange(control, LOWORD(lparam), HIWORD(lparam))
                           : SetRange(control, static_cast<int>(wparam), static_cast<int>(lparam));
      result = set ? range : 0;
      return true;
    }
    case PBM_GETRANGE:
      // The PBRANGE pointer is optional; the return value alone picks the low end when wparam is
      // nonzero and the high end otherwise.
      if (lparam != 0) {
        auto* range = reinterpret_cast<PBRANGE*>(lparam);
        range->iLow = control.Min();
        range->iHigh = control.Max();
      }
      result = wparam != 0 ? control.Min() : control.Max();
      return true;
    case PBM_SETPOS:
      control.SetPosition(static_cast<int>(wparam));
      result = previous;
      return true;
    case PBM_GETPOS: result = previous; return true;
    case PBM_DELTAPOS:
      // The sum is taken in 64 bits and saturated, so a large delta stops at the int limit instead
      // of overflowing.
      control.SetPosition(SaturateToInt(std::int64_t{previous} + static_cast<int>(wparam)));
      result = previous;
      return true;
    case PBM_SETSTEP:
      // The old step is read first because PBM_SETSTEP answers with it.
      result = control.Step();
      control.SetStep(static_cast<int>(wparam));
      return true;
    case PBM_GETSTEP: result = control.Step(); return true;
    case PBM_STEPIT: {
      const std::int64_t next = std::int64_t{previous} + control.Step();
      // Example with StopAtMax off, range 0..100, position 95 and step 10: next is 105, which
      // Wrapped turns into 5.
      control.SetPosition(control.StopAtMax() ? SaturateToInt(next) : Wrapped(control, next));
      result = previous;
      return true;
    }
  }
  // Not a progress bar message: `result` is untouched and PropertyMessage gets its turn.
  return false;
}

// --- The control's own properties --------------------------------------------------------------

struct Property {
  // A property as two plain function pointers. The getter's value is what a get answers, and also
  // what a set answers, since it is read before the write.
  LRESULT (*get)(const TProgressCyl&);
  void (*set)(TProgressCyl&, LPARAM);
};

// Get and Set are member function pointers of the control. LPARAM can be wider than int, so a set
// saturates it before the call.
template <auto Get, auto Set>
constexpr Property IntegerProperty() {
  return {[](const TProgressCyl& c) -> LRESULT { return (c.*Get)(); },
          [](TProgressCyl& c, LPARAM v) { (c.*Set)(SaturateToInt(v)); }};
}

// Colours travel as the control keeps them: an RGB value or a system colour reference.
template <auto Get, auto Set>
constexpr Property ColorProperty() {
  return {[](const TProgressCyl& c) -> LRESULT { return (c.*Get)(); },
          [](TProgressCyl& c, LPARAM v) { (c.*Set)(static_cast<pcyl::TColor>(v)); }};
}

template <auto Get, auto Set>
constexpr Property BoolProperty() {
  // The answer is TRUE or FALSE; a set takes any nonzero value as true.
  return {[](const TProgressCyl& c) -> LRESULT { return (c.*Get)() ? TRUE : FALSE; },
          [](TProgressCyl& c, LPARAM v) { (c.*Set)(v != 0); }};
}

// A value outside the enumeration's list is not one of its values: it is ignored.
template <typename Enum, int kLast, auto Get, auto Set>
constexpr Property EnumProperty() {
  return {[](const TProgressCyl& c) -> LRESULT { return (c.*Get)(); },
          [](TProgressCyl& c, LPARAM v) {
            // kLast is the enumeration's last value and counts as valid, so the accepted range is
            // 0..kLast.
            if (v >= 0 && v <= kLast) (c.*Set)(static_cast<Enum>(v));
          }};
}

// Writes to a read-only property do nothing; a set message still answers with the current value.
constexpr Property ReadOnly(LRESULT (*get)(const TProgressCyl&)) {
  return {get, [](TProgressCyl&, LPARAM) {}};
}

// Indexed by the PCP_ identifiers.
const Property kProperties[] = {
    {},
    ColorProperty<&TProgressCyl::BackBorderColor, &TProgressCyl::SetBackBorderColor>(),
    ColorProperty<&TProgressCyl::BackColor, &TProgressCyl::SetBackColor>(),
    ColorProperty<&TProgressCyl::BevelColor, &TProgressCyl::SetBevelColor>(),
    EnumProperty<pcyl::TBevelCut, pcyl::bvSpace, &TProgressCyl::BevelInner,
                 &TProgressCyl::SetBevelInner>(),
    EnumProperty<pcyl::TBevelCut, pcyl::bvSpace, &TProgressCyl::BevelOuter,
                 &TProgressCyl::SetBevelOuter>(),
    IntegerProperty<&TProgressCyl::BevelWidth, &TProgressCyl::SetBevelWidth>(),
    IntegerProperty<&TProgressCyl::BorderWidth, &TProgressCyl::SetBorderWidth>(),
    ColorProperty<&TProgressCyl::Color, &TProgressCyl::SetColor>(),
    EnumProperty<pcyl::TCylinderEffect, pcyl::ceMaximum, &TProgressCyl::CylinderEffect,
                 &TProgressCyl::SetCylinderEffect>(),
    EnumProperty<pcyl::TFontEffect, pcyl::feShadowBottomRight, &TProgressCyl::FontEffect,
                 &TProgressCyl::SetFontEffect>(),
    EnumProperty<pcyl::TFontOrientation, pcyl::foBottomToTop, &TProgressCyl::FontOrientation,
                 &TProgressCyl::SetFontOrientation>(),
    ColorProperty<&TProgressCyl::FontShadowColor, &TProgressCyl::SetFontShadowColor>(),
    ColorProperty<&TProgressCyl::ForeColor, &TProgressCyl::SetForeColor>(),
    ColorProperty<&TProgressCyl::ForeLineColor, &TProgressCyl::SetForeLineColor>(),
    IntegerProperty<&TProgressCyl::Max, &TProgressCyl::SetMax>(),
    IntegerProperty<&TProgressCyl::Min, &TProgressCyl::SetMin>(),
    EnumProperty<pcyl::TProgressBarOrientation, pcyl::pbVertical, &TProgressCyl::Orientation,
                 &TProgressCyl::SetOrientation>(),
    IntegerProperty<&TProgressCyl::Position, &TProgressCyl::SetPosition>(),
    BoolProperty<&TProgressCyl::ShowText, &TProgressCyl::SetShowText>(),
    IntegerProperty<&TProgressCyl::Step, &TProgressCyl::SetStep>(),
    BoolProperty<&TProgressCyl::StopAtMax, &TProgressCyl::SetStopAtMax>(),
    ReadOnly([](const TProgressCyl& c) -> LRESULT { return c.PercentDone(); }),
};
// Keeps the table in step with the identifiers: one entry per PCP_ value up to PCP_PERCENTDONE,
// plus the empty entry at index 0.
static_assert(std::size(kProperties) == PCP_PERCENTDONE + 1);

const Property* FindProperty(WPARAM id) {
  // Index 0 is the empty entry and is never returned, so identifier 0 counts as unknown, like any
  // identifier past the end of the table.
  return id >= 1 && id < std::size(kProperties) ? &kProperties[id] : nullptr;
}

pcyl::TPCColorStyle* FindStyle(TProgressCyl& control, WPARAM which) {
  if (which == PCS_FORE) return &control.ForeStyle();
  if (which == PCS_BACK) return &control.BackStyle();
  return nullptr;
}

const std::string* FindText(const TProgressCyl& control, WPARAM which) {
  if (which == PCT_SUFFIX) return &control.Text();
  if (which == PCT_DONE) return &control.TextDone();
  return nullptr;
}

// Each value goes through its setter, so each one that differs recomputes the colours, and zeros
// where a setter ignores them leave the old value in place.
void SetStyle(pcyl::TPCColorStyle& style, const PCCOLORSTYLE& values) {
  style.SetIntensityRGB(values.intensityRGB);
  style.SetIntensity(values.intensity);
  style.SetIntensityFactor(values.intensityFactor);
  style.SetRangeRGB(values.rangeRGB);
  style.SetColorRGB(values.colorRGB);
  style.SetColorFactor(values.colorFactor);
  style.SetLightAngle(values.lightAngle);
}

// The values are listed in the order of PCCOLORSTYLE's fields, as its aggregate initialisation
// needs.
PCCOLORSTYLE StyleValues(const pcyl::TPCColorStyle& style) {
  return {style.IntensityRGB(), style.Intensity(),   style.IntensityFactor(), style.RangeRGB(),
          style.ColorRGB(),     style.ColorFactor(), style.LightAngle()};
}

pcyl::TFont FontOf(const PCFONT& font) {
  pcyl::TFont result;
  // The face name is read only up to its first zero or to LF_FACESIZE characters, so a field
  // filled to the end is still read within bounds.
  result.Name = nur::Utf8FromWide({font.faceName, wcsnlen(font.faceName, LF_FACESIZE)});
  result.Height = font.height;
  // Only the four known style flags are kept; any other bit is dropped.
  result.Style = font.style & (PCFS_BOLD | PCFS_ITALIC | PCFS_UNDERLINE | PCFS_STRIKEOUT);
  result.Color = font.color;
  result.Charset = font.charSet;
  return result;
}

PCFONT FontValues(const pcyl::TFont& font) {
  PCFONT result{};
  const std::wstring name = nur::WideFromUtf8(font.Name);
  // At most LF_FACESIZE - 1 characters are copied into the zeroed structure, so the name is always
  // zero-terminated.
  name.copy(result.faceName, LF_FACESIZE - 1);
  result.height = font.Height;
  result.style = font.Style;
  result.color = font.Color;
  result.charSet = font.Charset;
  return result;
}

// As much of the text as fits with its terminating zero; the whole length is the answer.
LRESULT CopyText(const std::string& text, const PCTEXTBUFFER& buffer) {
  // Example: text "hello" and a buffer of size 4 copy "hel" and a zero, and the answer is 5, so
  // the caller can tell the text was cut. A null or empty buffer copies nothing but still answers
  // 5.
  const std::wstring wide = nur::WideFromUtf8(text);
  if (buffer.text != nullptr && buffer.size > 0) {
    const std::size_t copied = wide.copy(buffer.text, static_cast<std::size_t>(buffer.size) - 1);
    buffer.text[copied] = L'\0';
  }
  return static_cast<LRESULT>(wide.size());
}

bool PropertyMessage(TProgressCyl& control, UINT message, WPARAM wparam, LPARAM lparam,
                     LRESULT& result) {
  switch (message) {
    case PCM_SETPROPERTY:
    case PCM_GETPROPERTY: {
      const Property* property = FindProperty(wparam);
      // The answer is the property's value before any write, or 0 for an unknown identifier.
      result = property != nullptr ? property->get(control) : 0;
      if (property != nullptr && message == PCM_SETPROPERTY) property->set(control, lparam);
      return true;
    }
    case PCM_SETCOLORSTYLE:
    case PCM_GETCOLORSTYLE: {
      pcyl::TPCColorStyle* style = FindStyle(control, wparam);
      // The answer is 0 for an unknown style or a null pointer, and nothing is read or written in
      // that case.
      result = style != nullptr && lparam != 0;
      if (!result) return true;
      auto* values = reinterpret_cast<PCCOLORSTYLE*>(lparam);
      if (message == PCM_SETCOLORSTYLE) {
        SetStyle(*style, *values);
      } else {
        *values = StyleValues(*style);
      }
      return true;
    }
    case PCM_SETFONT:
    case PCM_GETFONT:
      // The answer is 1 when a PCFONT pointer was given and 0 when it was null.
      result = lparam != 0;
      if (!result) return true;
      if (message == PCM_SETFONT) {
        control.SetFont(FontOf(*reinterpret_cast<const PCFONT*>(lparam)));
      } else {
        *reinterpret_cast<PCFONT*>(lparam) = FontValues(control.Font());
      }
      return true;
    case PCM_SETTEXT: {
      const auto* text = reinterpret_cast<const wchar_t*>(lparam);
      // A null text sets an empty string. The answer reports only whether `wparam` names a known
      // text.
      const std::string utf8 = text != nullptr ? nur::Utf8FromWide(text) : std::string();
      result = wparam == PCT_SUFFIX || wparam == PCT_DONE;
      if (wparam == PCT_SUFFIX) control.SetText(utf8);
      if (wparam == PCT_DONE) control.SetTextDone(utf8);
      return true;
    }
    case PCM_GETTEXT: {
      const std::string* text = FindText(control, wparam);
      // The answer is -1 for an unknown text or a null buffer, and otherwise the text's full
      // UTF-16 length.
      result = text != nullptr && lparam != 0
                   ? CopyText(*text, *reinterpret_cast<const PCTEXTBUFFER*>(lparam))
                   : -1;
      return true;
    }
  }
  return false;
}

}  // namespace

// PBM_ messages are tried before PCM_ messages. Each handler returns false without touching
// `result` when the message is not its own.
bool ProgressCylMessage(TProgressCyl& control, UINT message, WPARAM wparam, LPARAM lparam,
                        LRESULT& result) {
  return ProgressBarMessage(control, message, wparam, lparam, result) ||
         PropertyMessage(control, message, wparam, lparam, result);
}

}  // namespace nur::win32
