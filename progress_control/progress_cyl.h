#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "progress_control/color_style.h"
#include "progress_control/colors.h"
#include "progress_control/control_host.h"
#include "progress_control/frame_buffer.h"
#include "progress_control/text_font.h"

namespace pcyl {

enum TCylinderEffect : int { ceFlat, ceUltraLow, ceLow, ceMedium, ceHigh, ceMaximum };
enum TFontEffect : int { feNone, feInvert, feShadowTopLeft, feShadowBottomRight };
enum TFontOrientation : int { foLeftToRight, foTopToBottom, foBottomToTop };
enum TProEffect : int { peCustom };
enum TBevelCut : int { bvNone, bvLowered, bvRaised, bvSpace };
enum TProgressBarOrientation : int { pbHorizontal, pbVertical };

constexpr int SaturateToInt(std::int64_t value) {
  return value > INT_MAX ? INT_MAX : (value < INT_MIN ? INT_MIN : static_cast<int>(value));
}

// A rectangle whose left and top edges are both at the inset; right and bottom are exclusive.
struct InsetRect {
  int inset = 0;
  int right = 0;
  int bottom = 0;
  // Formed in 64 bits: a rectangle tried for a huge border or bevel has edges far apart.
  int Width() const { return SaturateToInt(std::int64_t{right} - inset); }
  int Height() const { return SaturateToInt(std::int64_t{bottom} - inset); }
  // Spelled out rather than defaulted: the header is also read by C++17 code.
  friend bool operator==(const InsetRect& a, const InsetRect& b) {
    return a.inset == b.inset && a.right == b.right && a.bottom == b.bottom;
  }
  friend bool operator!=(const InsetRect& a, const InsetRect& b) { return !(a == b); }
};

struct PaintCanvas;  // the part of the picture a paint composes

using TNotifyHandler = std::function<void(TProgressCyl& sender)>;

// The cylinder progress bar: a windowless control that shows progress as a lit, shaded cylinder
// with a border line, up to two bevels and a percentage caption. Every property write that
// changes the look recomputes its derived state at once and repaints; painting only reads it.
class TProgressCyl {
 public:
  explicit TProgressCyl(ControlHost* host = nullptr);
  ~TProgressCyl();
  TProgressCyl(const TProgressCyl&) = delete;
  TProgressCyl& operator=(const TProgressCyl&) = delete;

  void SetHost(ControlHost* host) { host_ = host; }
  ControlHost* Host() const { return host_; }

  // The system colour table that colour references resolve through (Windows 10 values unless
  // the front end gives its platform's). Changing it does not recompute: SysColorChange does.
  void SetSystemColors(const SystemColorTable& table) { system_colors_ = table; }
  const SystemColorTable& SystemColors() const { return system_colors_; }

  // While a stored layout is applied, bounds changes do not run the size-change handling.
  void SetLoading(bool loading) { loading_ = loading; }

  // --- Published properties, in published order ---------------------------------------------
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int value);
  void SetTop(int value);
  void SetWidth(int value);
  void SetHeight(int value);
  void SetBounds(int left, int top, int width, int height);

  TColor BackBorderColor() const { return back_border_color_; }
  void SetBackBorderColor(TColor value);
  TColor BackColor() const { return back_color_; }
  void SetBackColor(TColor value);
  TPCColorStyle& BackStyle() { return *back_style_; }
  const TPCColorStyle& BackStyle() const { return *back_style_; }
  void SetBackStyle(const TPCColorStyle& value) { back_style_->Assign(value); }
  TColor BevelColor() const { return bevel_color_; }
  void SetBevelColor(TColor value);
  TBevelCut BevelInner() const { return bevel_inner_; }
  void SetBevelInner(TBevelCut value);
  TBevelCut BevelOuter() const { return bevel_outer_; }
  void SetBevelOuter(TBevelCut value);
  int BevelWidth() const { return bevel_width_; }
  void SetBevelWidth(int value);
  int BorderWidth() const { return border_width_; }
  void SetBorderWidth(int value);
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  TCylinderEffect CylinderEffect() const { return cylinder_effect_; }
  void SetCylinderEffect(TCylinderEffect value);
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& value);
  TFontEffect FontEffect() const { return font_effect_; }
  void SetFontEffect(TFontEffect value);
  TFontOrientation FontOrientation() const { return font_orientation_; }
  void SetFontOrientation(TFontOrientation value);
  TColor FontShadowColor() const { return font_shadow_color_; }
  void SetFontShadowColor(TColor value);
  TColor ForeColor() const { return fore_color_; }
  void SetForeColor(TColor value);
  TColor ForeLineColor() const { return fore_line_color_; }
  void SetForeLineColor(TColor value);
  TPCColorStyle& ForeStyle() { return *fore_style_; }
  const TPCColorStyle& ForeStyle() const { return *fore_style_; }
  void SetForeStyle(const TPCColorStyle& value) { fore_style_->Assign(value); }
  int Max() const { return max_; }
  void SetMax(int value);
  int Min() const { return min_; }
  void SetMin(int value);
  TProgressBarOrientation Orientation() const { return orientation_; }
  void SetOrientation(TProgressBarOrientation value);
  int Position() const { return position_; }
  void SetPosition(int value);
  TProEffect ProEffect() const { return pro_effect_; }
  void SetProEffect(TProEffect value);
  bool ShowText() const { return show_text_; }
  void SetShowText(bool value);
  const std::string& Text() const { return text_; }
  void SetText(const std::string& value);
  const std::string& TextDone() const { return text_done_; }
  void SetTextDone(const std::string& value);
  int Step() const { return step_; }
  void SetStep(int value);
  bool StopAtMax() const { return stop_at_max_; }
  void SetStopAtMax(bool value);

  // --- Events --------------------------------------------------------------------------------
  TNotifyHandler OnMouseEnter;
  TNotifyHandler OnMouseLeave;
  TNotifyHandler OnProgressDone;
  TNotifyHandler OnResize;

  // --- Notices from the platform -------------------------------------------------------------
  void MouseEnter();
  void MouseLeave();
  void SysColorChange();  // re-applies the colours, recomputing factors and bevel colours

  // --- Painting ------------------------------------------------------------------------------
  void Paint();
  const FrameBuffer& Frame() const { return frame_buffer_; }
  // Composes the part (left, top, width, height) of the picture the control has when drawn
  // scale times its size, in the pixels of that picture, and hands it to CopyToScreen. Bounds,
  // border, bevel width, font height and caption shadow are scaled and rounded for it; at scale 1
  // the part is exactly that part of Paint's picture. Nothing is composed when the scaled bar
  // has no room for its frames.
  void PaintPart(int left, int top, int width, int height, double scale);

  // --- Derived state (read by painting, the caption and tests) -------------------------------
  bool Ready() const { return ready_; }
  const InsetRect& OuterRect() const { return outer_rect_; }
  const InsetRect& BevelRect() const { return bevel_rect_; }
  const InsetRect& InnerRect() const { return inner_rect_; }
  int ForeLine() const { return fore_line_; }
  int PercentDone() const { return percent_done_; }
  int FillExtent() const { return remembered_fill_extent_; }
  std::uint8_t ShadingDepth() const { return shading_depth_; }
  float HorizontalStep() const { return horizontal_step_; }
  float VerticalStep() const { return vertical_step_; }
  float InverseRange() const { return inverse_range_; }

  struct ChannelFactors {
    float red = 0, green = 0, blue = 0;
  };
  const ChannelFactors& ForeFactors() const { return fore_factors_; }
  const ChannelFactors& BackFactors() const { return back_factors_; }
  const ChannelFactors& ForeLineFactors() const { return fore_line_factors_; }

  struct FrameColors {
    TColor inner_top_left = 0, inner_bottom_right = 0, outer_top_left = 0, outer_bottom_right = 0;
  };
  struct BevelColors {
    TColor highlight = 0, shadow = 0, light = 0, dark_shadow = 0;
  };
  const FrameColors& Frames() const { return frame_colors_; }
  const BevelColors& Bevels() const { return bevel_colors_; }

  int ShadowOffset() const { return shadow_offset_; }
  const FrameBuffer* TextMask() const { return text_mask_.get(); }

  // The caption as it is shown now: the done text at 100 %, else the percentage and Text.
  std::string ProgressCaption() const;

 private:
  class ScaledLayout;
  friend class TPCColorStyle;  // a style write recomputes the colours it lights (RecalcColors)

  struct FrameRects {
    InsetRect outer, bevel, inner;
  };
  FrameRects RectsForBounds() const;  // the three rectangles for the current bounds and frames
  // Sets the rectangles for the current bounds; false when the control or a rectangle is empty.
  bool CalcRects();
  void UpdateLayout();  // LayOut, then the position again in the new layout
  void RecalcColors();
  void SelectFrameColors();
  void Refresh();
  void NotifyHost();
  bool HostPaintsParts() const { return host_ != nullptr && host_->PaintsExposedParts(); }
  void LayOut();  // rectangles and shading steps for the current bounds
  std::int64_t FillExtentNow() const;
  int ForeLineFor(std::int64_t fill_extent) const;
  void Compose(PaintCanvas& canvas);
  void AppearanceChanged();  // ProEffect back to peCustom unless the preset guard is on
  void BoundsChanged(int left, int top, int width, int height);
  void HandleSizeChange();
  template <typename T>
  void ChangeFrameValue(T& field, T value, bool in_range);  // border and bevel writes
  ChannelFactors ComputeFactors(TColor color, const TPCColorStyle& style) const;
  void ComputeBevelColors();
  void BuildCaptionResources();
  void DropCaptionResources();
  void PaintHorizontal(PaintCanvas& canvas);
  void PaintVertical(PaintCanvas& canvas);
  void PaintFrames(PaintCanvas& canvas);
  void PaintText(PaintCanvas& canvas);
  void PaintTextInverted(PaintCanvas& canvas);

  ControlHost* host_ = nullptr;
  SystemColorTable system_colors_ = SystemColorTable::Windows10();
  bool ready_ = false;
  bool preset_guard_ = false;
  bool loading_ = false;

  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;

  TColor back_border_color_ = 0;
  TColor back_color_ = 0;
  TColor bevel_color_ = 0;
  TBevelCut bevel_inner_ = bvNone;
  TBevelCut bevel_outer_ = bvNone;
  int bevel_width_ = 0;
  int border_width_ = 0;
  TColor color_ = 0;
  TCylinderEffect cylinder_effect_ = ceFlat;
  TFont font_;
  TFontEffect font_effect_ = feNone;
  TFontOrientation font_orientation_ = foLeftToRight;
  TColor font_shadow_color_ = 0;
  TColor fore_color_ = 0;
  TColor fore_line_color_ = 0;
  int max_ = 0;
  int min_ = 0;
  TProgressBarOrientation orientation_ = pbHorizontal;
  int position_ = 0;
  TProEffect pro_effect_ = peCustom;
  bool show_text_ = false;
  std::string text_;
  std::string text_done_;
  int step_ = 0;
  bool stop_at_max_ = false;

  std::unique_ptr<TPCColorStyle> fore_style_;
  std::unique_ptr<TPCColorStyle> back_style_;

  // Geometry and value model.
  InsetRect outer_rect_, bevel_rect_, inner_rect_;
  std::uint8_t shading_depth_ = 0;
  float horizontal_step_ = 0;
  float vertical_step_ = 0;
  float inverse_range_ = 0;
  int percent_done_ = 0;
  int fore_line_ = 0;
  int remembered_fill_extent_ = 0;
  int remembered_percent_ = 0;

  // Derived colours.
  ChannelFactors fore_factors_, back_factors_, fore_line_factors_;
  FrameColors frame_colors_;
  BevelColors bevel_colors_;

  // Caption.
  int shadow_offset_ = 0;
  std::unique_ptr<FrameBuffer> text_mask_;

  FrameBuffer frame_buffer_;
};

}  // namespace pcyl
