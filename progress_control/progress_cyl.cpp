// The control's life cycle, bounds, value model and geometry.
#include "progress_control/progress_cyl.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace pcyl {

namespace {

constexpr int kDefaultWidth = 150;
constexpr int kDefaultHeight = 22;
constexpr int kDefaultFontPoints = 9;
constexpr const char* kDefaultTextDone = "Completo";

// Percent and fore line are rounded from a value formed with a 64-bit mantissa (long double on
// x86), halves to even, so that they match the bar's reference pictures pixel for pixel.
std::int64_t RoundHalfEven(long double value) {
  return static_cast<std::int64_t>(std::nearbyint(value));
}

// Rectangle edges are formed in 64 bits, so that a border or bevel of any width can be tried
// (and refused) without overflow; they are stored saturated to int.

InsetRect MakeRect(std::int64_t inset, int width, int height) {
  return {SaturateToInt(inset), SaturateToInt(width - inset), SaturateToInt(height - inset)};
}

std::uint8_t ShadingDepthOf(TCylinderEffect effect) {
  switch (effect) {
    case ceFlat: return 1;
    case ceUltraLow: return 51;
    case ceLow: return 102;
    case ceMedium: return 153;
    case ceHigh: return 204;
    default: return 255;
  }
}

}  // namespace

// Every write below goes through its ordinary path, so the derived state is consistent at the
// end; nothing paints until the ready flag is set and the ProEffect preset guard is dropped.
TProgressCyl::TProgressCyl(ControlHost* host) : host_(host) {
  ready_ = false;
  preset_guard_ = true;
  SetWidth(kDefaultWidth);
  SetHeight(kDefaultHeight);

  TFont font = font_;
  font.Name = "Arial";
  font.SetSize(kDefaultFontPoints);
  font.Style = fsBold;
  font.Color = clBlack;
  SetFont(font);

  SetText("%");
  SetTextDone(kDefaultTextDone);
  SetFontEffect(feShadowBottomRight);
  SetFontShadowColor(clBtnFace);
  SetFontOrientation(foLeftToRight);
  SetShowText(true);

  SetOrientation(pbHorizontal);
  SetMin(0);
  SetMax(100);
  SetStep(1);
  SetStopAtMax(true);

  fore_style_ = std::make_unique<TPCColorStyle>(*this);
  back_style_ = std::make_unique<TPCColorStyle>(*this);

  SetBevelOuter(bvLowered);
  SetBorderWidth(2);
  SetBevelWidth(1);
  SetBevelInner(bvRaised);

  SetBackColor(clBtnFace);
  SetBackBorderColor(clBlack);
  SetForeLineColor(clHighlight);
  SetForeColor(clWhite);
  SetColor(clBtnFace);
  SetBevelColor(clBtnFace);

  SetCylinderEffect(ceMaximum);

  remembered_fill_extent_ = 0;
  SetPosition(0);

  ready_ = true;
  preset_guard_ = false;
}

// The caption goes first (freeing its mask). The control no longer paints from here on: its
// host may itself be half torn down when it destroys the control.
TProgressCyl::~TProgressCyl() {
  ready_ = false;
  SetShowText(false);
}

void TProgressCyl::Refresh() {
  if (host_ != nullptr && ready_) host_->Refresh(*this);
  NotifyHost();
}

void TProgressCyl::NotifyHost() {
  if (host_ != nullptr && ready_) host_->StateChanged(*this);
}

void TProgressCyl::AppearanceChanged() {
  if (!preset_guard_) pro_effect_ = peCustom;
}

void TProgressCyl::SetProEffect(TProEffect value) {
  pro_effect_ = value;
  preset_guard_ = false;
}

void TProgressCyl::SetFont(const TFont& value) {
  if (value == font_) return;
  font_ = value;
  Refresh();
}

void TProgressCyl::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter(*this);
  Paint();
}

void TProgressCyl::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave(*this);
  Paint();
}

// --- Bounds ----------------------------------------------------------------------------------

void TProgressCyl::SetLeft(int value) { BoundsChanged(value, top_, width_, height_); }
void TProgressCyl::SetTop(int value) { BoundsChanged(left_, value, width_, height_); }
void TProgressCyl::SetWidth(int value) { BoundsChanged(left_, top_, value, height_); }
void TProgressCyl::SetHeight(int value) { BoundsChanged(left_, top_, width_, value); }

void TProgressCyl::SetBounds(int left, int top, int width, int height) {
  BoundsChanged(left, top, width, height);
}

void TProgressCyl::BoundsChanged(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (host_ != nullptr) host_->BoundsChanged(left_, top_, width_, height_);
  if (!loading_) HandleSizeChange();
  if (OnResize) OnResize(*this);
}

void TProgressCyl::HandleSizeChange() {
  if (!ready_) return;
  if (!CalcRects()) return;
  if (!HostPaintsParts()) {
    frame_buffer_.SetSize(width_, height_);
    if (show_text_ && font_effect_ == feInvert && text_mask_)
      text_mask_->SetSize(frame_buffer_.Width(), frame_buffer_.Height());
  }
  UpdateLayout();
  Refresh();
}

// --- Geometry --------------------------------------------------------------------------------

// The bevel lies inside the outer bevel and the border line; the inner rectangle inside the
// inner bevel.
TProgressCyl::FrameRects TProgressCyl::RectsForBounds() const {
  const std::int64_t bevel_inset = static_cast<std::int64_t>(bevel_width_) + border_width_;
  return {{0, width_, height_},
          MakeRect(bevel_inset, width_, height_),
          MakeRect(bevel_inset + bevel_width_, width_, height_)};
}

// An empty bevel rectangle ends the check before the inner rectangle is stored: that one keeps
// the value it had until the next layout.
bool TProgressCyl::CalcRects() {
  if (width_ < 1 || height_ < 1) return false;
  const FrameRects rects = RectsForBounds();
  outer_rect_ = rects.outer;
  bevel_rect_ = rects.bevel;
  if (bevel_rect_.Height() < 1 || bevel_rect_.Width() < 1) return false;
  inner_rect_ = rects.inner;
  return inner_rect_.Height() >= 1 && inner_rect_.Width() >= 1;
}

void TProgressCyl::UpdateLayout() {
  LayOut();
  SetPosition(position_);
}

void TProgressCyl::LayOut() {
  const FrameRects rects = RectsForBounds();
  outer_rect_ = rects.outer;
  bevel_rect_ = rects.bevel;
  inner_rect_ = rects.inner;
  // The steps are whole-number divisions (the depth and the extent are both integers): the light
  // changes by the same whole number of levels from one line to the next, and the remainder of
  // the depth is never spread over the lines, as the bar's reference pictures were shaded.
  // A step whose divisor is not positive keeps its previous value.
  // NOLINTBEGIN(bugprone-integer-division): whole levels per line, as said above.
  if (inner_rect_.Height() > 0)
    horizontal_step_ = static_cast<float>(shading_depth_ / inner_rect_.Height());
  if (inner_rect_.Width() > 0)
    vertical_step_ = static_cast<float>(shading_depth_ / inner_rect_.Width());
  // NOLINTEND(bugprone-integer-division)
}

// --- Value model -----------------------------------------------------------------------------

// The range, the offset and the products are formed in 64 bits, so any Min..Max works,
// INT_MIN..INT_MAX included.
void TProgressCyl::SetPosition(int value) {
  position_ = value > max_ ? max_ : (value < min_ ? min_ : value);
  const std::int64_t range = static_cast<std::int64_t>(max_) - min_;
  const std::int64_t offset = static_cast<std::int64_t>(position_) - min_;
  percent_done_ = static_cast<int>(
      RoundHalfEven(static_cast<long double>(offset) / static_cast<long double>(range) * 100));
  const std::int64_t extent = FillExtentNow();
  fore_line_ = ForeLineFor(extent);

  const int fill_extent = SaturateToInt(extent);
  if (fill_extent == remembered_fill_extent_ && percent_done_ == remembered_percent_) {
    NotifyHost();
    return;
  }
  remembered_fill_extent_ = fill_extent;
  remembered_percent_ = percent_done_;
  if (position_ == max_ && OnProgressDone) OnProgressDone(*this);
  Refresh();
}

// The filled length along the bar for the position, in the current layout.
std::int64_t TProgressCyl::FillExtentNow() const {
  const std::int64_t offset = static_cast<std::int64_t>(position_) - min_;
  const std::int64_t s = inner_rect_.inset;
  const std::int64_t along = orientation_ == pbHorizontal ? width_ : height_;
  // Both products are whole numbers below 2^64, exact with a 64-bit mantissa.
  const long double r = inverse_range_;
  const std::int64_t t1 = RoundHalfEven(static_cast<long double>(along) * offset * r);
  const std::int64_t t2 = RoundHalfEven(static_cast<long double>(2 * s) * offset * r);
  return t1 + 2 * s - t2;
}

int TProgressCyl::ForeLineFor(std::int64_t extent) const {
  const std::int64_t s = inner_rect_.inset;
  // The single-precision inverse range could put the line past the bar on huge ranges, hence
  // the bounds; horizontally the first filled column is the border line, so the fore line is
  // never before the column after it. Vertically an empty bar has it on the inner bottom.
  std::int64_t line;
  if (orientation_ == pbHorizontal) {
    line = std::min<std::int64_t>(extent - s, inner_rect_.right);
    if (line < s + 1) line = s + 1;
  } else {
    line = std::max<std::int64_t>(inner_rect_.bottom - (extent - 2 * s), s);
    line = std::min<std::int64_t>(line, inner_rect_.bottom);
  }
  return SaturateToInt(line);
}

void TProgressCyl::SetMin(int value) {
  if (value == min_) return;
  if (value == max_) --value;
  if (value < max_) {
    min_ = value;
    inverse_range_ = static_cast<float>(1.0L / (static_cast<long double>(max_) - min_));
    if (position_ < min_) position_ = min_;
  }
  UpdateLayout();
}

void TProgressCyl::SetMax(int value) {
  if (value == max_) return;
  if (value == min_) ++value;
  if (value > min_) {
    max_ = value;
    inverse_range_ = static_cast<float>(1.0L / (static_cast<long double>(max_) - min_));
    if (position_ > max_) position_ = max_;
  }
  UpdateLayout();
}

void TProgressCyl::SetStep(int value) { step_ = value; }

void TProgressCyl::SetStopAtMax(bool value) { stop_at_max_ = value; }

void TProgressCyl::SetCylinderEffect(TCylinderEffect value) {
  if (value == cylinder_effect_) return;
  shading_depth_ = ShadingDepthOf(value);
  cylinder_effect_ = value;
  AppearanceChanged();
  UpdateLayout();
  Refresh();
}

void TProgressCyl::SetOrientation(TProgressBarOrientation value) {
  if (value == orientation_) return;
  orientation_ = value;
  font_orientation_ = value == pbHorizontal ? foLeftToRight : foBottomToTop;
  UpdateLayout();
  Refresh();
}

// --- Border and bevels -----------------------------------------------------------------------

// A value that leaves the control or any rectangle empty is refused; the frame colours are
// selected again and the control repainted either way.
template <typename T>
void TProgressCyl::ChangeFrameValue(T& field, T value, bool in_range) {
  if (value == field) return;
  const T previous = field;
  field = value;
  if (!in_range || !CalcRects()) field = previous;
  SelectFrameColors();
  Refresh();
}

void TProgressCyl::SetBevelInner(TBevelCut value) { ChangeFrameValue(bevel_inner_, value, true); }
void TProgressCyl::SetBevelOuter(TBevelCut value) { ChangeFrameValue(bevel_outer_, value, true); }
void TProgressCyl::SetBevelWidth(int value) { ChangeFrameValue(bevel_width_, value, value >= 1); }
void TProgressCyl::SetBorderWidth(int value) { ChangeFrameValue(border_width_, value, value >= 0); }

}  // namespace pcyl
