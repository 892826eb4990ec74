// The caption: the percentage (or the done-text) centred on the bar, drawn into the
// FrameBuffer before it goes to the screen, plain, over a one-pixel shadow, or inverting the bar.
#include <algorithm>

#include "progress_control/paint_canvas.h"
#include "progress_control/progress_cyl.h"
#include "progress_control/text_renderer.h"

namespace pcyl {

namespace {

// Everything one caption paint needs, made afresh each time.
struct CaptionLayout {
  LogFont font;
  std::string caption;
  int x = 0;
  int y = 0;
  ClipRect clip;
};

// Centres the caption on the control, nudged one pixel towards the bottom of the letters.
// Integer division truncates toward zero, so a caption wider than the control still centres.
CaptionLayout LayOutCaption(const TProgressCyl& control, TextRenderer& renderer) {
  CaptionLayout layout;
  layout.font = LogFontOf(control.Font());
  layout.caption = control.ProgressCaption();
  const TextSize size = renderer.Measure(layout.font, layout.caption);
  const int w = size.width;
  const int h = size.height;
  const int width = control.OuterRect().right;
  const int height = control.OuterRect().bottom;
  std::int32_t escapement = 1;  // not 0: a tenth of a degree
  switch (control.FontOrientation()) {
    case foLeftToRight:
      layout.x = (width - w) / 2;
      layout.y = (height - h) / 2 + 1;
      break;
    case foTopToBottom:
      escapement = 2700;
      layout.x = h + (width - h) / 2 - 1;
      layout.y = (height - w) / 2;
      break;
    case foBottomToTop:
      escapement = 900;
      layout.x = (width - h) / 2 + 1;
      layout.y = w + (height - w) / 2;
      break;
  }
  layout.font.lfEscapement = escapement;
  layout.font.lfOrientation = escapement;
  layout.clip = {0, 0, width, height};
  return layout;
}

// The layout in the coordinates of the part being painted.
CaptionLayout OnCanvas(CaptionLayout layout, const PaintCanvas& canvas) {
  layout.x -= canvas.left;
  layout.y -= canvas.top;
  layout.clip = {layout.clip.left - canvas.left, layout.clip.top - canvas.top,
                 layout.clip.right - canvas.left, layout.clip.bottom - canvas.top};
  return layout;
}

}  // namespace

void TProgressCyl::SetShowText(bool value) {
  if (value == show_text_) return;
  show_text_ = value;
  if (show_text_)
    BuildCaptionResources();
  else
    DropCaptionResources();
  Refresh();
}

void TProgressCyl::SetFontEffect(TFontEffect value) {
  if (value == font_effect_) return;
  font_effect_ = value;
  AppearanceChanged();
  if (show_text_) {
    DropCaptionResources();
    BuildCaptionResources();
  }
  Refresh();
}

void TProgressCyl::SetFontOrientation(TFontOrientation value) {
  if (value == font_orientation_) return;
  font_orientation_ = value;
  if (show_text_) {
    DropCaptionResources();
    BuildCaptionResources();
  }
  Refresh();
}

void TProgressCyl::SetText(const std::string& value) {
  if (value == text_) return;
  text_ = value;
  Refresh();
}

void TProgressCyl::SetTextDone(const std::string& value) {
  if (value == text_done_) return;
  text_done_ = value;
  Refresh();
}

// What the shown caption is drawn with: the inverting effect draws through a TextMask the size
// of the picture, the others over a shadow this far off (none for feNone). A mask exists only
// while the caption is shown inverting.
void TProgressCyl::BuildCaptionResources() {
  switch (font_effect_) {
    case feInvert:
      text_mask_ = std::make_unique<FrameBuffer>();
      text_mask_->SetSize(frame_buffer_.Width(), frame_buffer_.Height());
      break;
    case feShadowTopLeft: shadow_offset_ = -1; break;
    case feShadowBottomRight: shadow_offset_ = 1; break;
    case feNone: shadow_offset_ = 0; break;
  }
}

// The shadow offset stays as it was: it is only read while the caption is shown.
void TProgressCyl::DropCaptionResources() { text_mask_.reset(); }

std::string TProgressCyl::ProgressCaption() const {
  if (!text_done_.empty() && percent_done_ == 100) return text_done_;
  return std::to_string(percent_done_) + text_;
}

// The shadow goes first, so the caption lies over it.
void TProgressCyl::PaintText(PaintCanvas& canvas) {
  TextRenderer& renderer = host_->Text();
  const CaptionLayout layout = OnCanvas(LayOutCaption(*this, renderer), canvas);
  if (font_effect_ != feNone) {
    renderer.Draw(canvas.frame, layout.font, layout.x + shadow_offset_, layout.y + shadow_offset_,
                  system_colors_.Resolve(font_shadow_color_), layout.clip, layout.caption);
  }
  renderer.Draw(canvas.frame, layout.font, layout.x, layout.y, system_colors_.Resolve(font_.Color),
                layout.clip, layout.caption);
}

// The caption is drawn white on black into the TextMask, which is then XORed over the bar: full
// caption pixels invert the bar, the grey of antialiased edges blends with it.
void TProgressCyl::PaintTextInverted(PaintCanvas& canvas) {
  FrameBuffer& frame_buffer = canvas.frame;
  text_mask_->SetSize(frame_buffer.Width(), frame_buffer.Height());
  std::fill_n(text_mask_->Bytes(), text_mask_->ByteCount(), std::uint8_t{0});
  TextRenderer& renderer = host_->Text();
  const CaptionLayout layout = OnCanvas(LayOutCaption(*this, renderer), canvas);
  renderer.Draw(*text_mask_, layout.font, layout.x, layout.y, Rgb{255, 255, 255}, layout.clip,
                layout.caption);
  std::uint8_t* frame = frame_buffer.Bytes();
  const std::uint8_t* mask = text_mask_->Bytes();
  for (std::size_t i = 0; i < frame_buffer.ByteCount(); ++i) frame[i] ^= mask[i];
}

}  // namespace pcyl
