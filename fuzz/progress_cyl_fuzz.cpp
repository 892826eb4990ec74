// Any value of any property of the progress control, in any order, each write painting at once
// as on the screen: every pixel written must lie inside the FrameBuffer, and no computation may
// divide by zero or overflow (the sanitizers stop the run on either).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "progress_control/control_host.h"
#include "progress_control/progress_cyl.h"

namespace pcyl {
namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Empty() const { return size_ == 0; }
  uint8_t Byte() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }
  int32_t Int() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | Byte();
    return static_cast<int32_t>(value);
  }
  float Float() {
    const int32_t bits = Int();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  // A small number, or now and then any number at all.
  int Small(int limit) {
    const uint8_t kind = Byte();
    return kind < 240 ? static_cast<int>(Byte()) % limit - 8 : Int();
  }
  // A width or height: a few hundred pixels at most (a bitmap of any size is the platform's to
  // refuse, not the control's), or now and then a negative one of any size.
  int Size() {
    const uint8_t kind = Byte();
    return kind < 240 ? static_cast<int>(Byte()) * 2 - 16 : -(Int() & 0x7FFFFFFF);
  }
  std::string Text() {
    std::string text;
    for (uint8_t length = Byte() % 40; length > 0; --length)
      text.push_back(static_cast<char>(Byte()));
    return text;
  }

 private:
  const uint8_t* data_;
  size_t size_;
};

// Measures with sizes the input chooses (as a real renderer does: from nothing to a few times the
// control's size) and draws every pixel of the clip it is given, so that
// a clip reaching outside the buffer shows up as a write out of bounds.
class FuzzText final : public TextRenderer {
 public:
  explicit FuzzText(Input& input) : input_(input) {}
  TextSize Measure(const LogFont& font, const std::string&) override {
    Require(font.lfFaceName[sizeof font.lfFaceName - 1] == '\0');
    return {input_.Byte() * 4, input_.Byte() * 4};
  }
  void Draw(FrameBuffer& target, const LogFont&, int, int, Rgb color, const ClipRect& clip,
            const std::string&) override {
    const int right = std::min(clip.right, target.Width());
    const int bottom = std::min(clip.bottom, target.Height());
    for (int y = std::max(clip.top, 0); y < bottom; ++y) {
      for (int x = std::max(clip.left, 0); x < right; ++x) {
        uint8_t* pixel = target.Row(y) + 3 * x;
        pixel[0] = color.blue;
        pixel[1] = color.green;
        pixel[2] = color.red;
      }
    }
  }

 private:
  Input& input_;
};

class PaintingHost final : public ControlHost {
 public:
  explicit PaintingHost(Input& input) : text_(input) {}
  void Refresh(TProgressCyl& control) override { control.Paint(); }
  void CopyToScreen(const FrameBuffer& frame) override {
    Require(frame.ByteCount() >= static_cast<size_t>(frame.Stride()) * frame.Height());
    // Reading every byte lets the address checks see a buffer smaller than it claims to be.
    unsigned sum = 0;
    for (size_t i = 0; i < frame.ByteCount(); ++i) sum += frame.Bytes()[i];
    last_sum = sum;
  }
  void BoundsChanged(int, int, int, int) override {}
  TextRenderer& Text() override { return text_; }

  unsigned last_sum = 0;

 private:
  FuzzText text_;
};

void WriteStyle(TPCColorStyle& style, Input& input) {
  switch (input.Byte() % 7) {
    case 0: style.SetIntensityRGB(input.Int()); break;
    case 1: style.SetIntensity(input.Float()); break;
    case 2: style.SetIntensityFactor(input.Float()); break;
    case 3: style.SetRangeRGB(input.Int()); break;
    case 4: style.SetColorRGB(input.Int()); break;
    case 5: style.SetColorFactor(input.Float()); break;
    default: style.SetLightAngle(input.Float()); break;
  }
}

// One property write.
void WriteProperty(TProgressCyl& c, Input& input) {
  switch (input.Byte() % 33) {
    case 0: c.SetWidth(input.Size()); break;
    case 1: c.SetHeight(input.Size()); break;
    case 2: c.SetBounds(input.Int(), input.Int(), input.Size(), input.Size()); break;
    case 3: c.SetBackBorderColor(static_cast<TColor>(input.Int())); break;
    case 4: c.SetBackColor(static_cast<TColor>(input.Int())); break;
    case 5: c.SetBevelColor(static_cast<TColor>(input.Int())); break;
    case 6: c.SetBevelInner(static_cast<TBevelCut>(input.Byte() % 4)); break;
    case 7: c.SetBevelOuter(static_cast<TBevelCut>(input.Byte() % 4)); break;
    case 8: c.SetBevelWidth(input.Small(100)); break;
    case 9: c.SetBorderWidth(input.Small(100)); break;
    case 10: c.SetColor(static_cast<TColor>(input.Int())); break;
    case 11: c.SetCylinderEffect(static_cast<TCylinderEffect>(input.Byte() % 6)); break;
    case 12: {
      TFont font = c.Font();
      font.Name = input.Text();
      font.Height = input.Small(200);
      font.Style = input.Byte() & 15;
      font.Color = static_cast<TColor>(input.Int());
      c.SetFont(font);
      break;
    }
    case 13: c.SetFontEffect(static_cast<TFontEffect>(input.Byte() % 4)); break;
    case 14: c.SetFontOrientation(static_cast<TFontOrientation>(input.Byte() % 3)); break;
    case 15: c.SetFontShadowColor(static_cast<TColor>(input.Int())); break;
    case 16: c.SetForeColor(static_cast<TColor>(input.Int())); break;
    case 17: c.SetForeLineColor(static_cast<TColor>(input.Int())); break;
    case 18: c.SetMax(input.Int()); break;
    case 19: c.SetMin(input.Int()); break;
    case 20: c.SetOrientation(static_cast<TProgressBarOrientation>(input.Byte() % 2)); break;
    case 21: c.SetPosition(input.Int()); break;
    case 22: c.SetShowText(input.Byte() & 1); break;
    case 23: c.SetText(input.Text()); break;
    case 24: c.SetTextDone(input.Text()); break;
    case 25: c.SetStep(input.Int()); break;
    case 26: c.SetStopAtMax(input.Byte() & 1); break;
    case 27: WriteStyle(c.ForeStyle(), input); break;
    case 28: WriteStyle(c.BackStyle(), input); break;
    case 29: c.SetProEffect(peCustom); break;
    case 30: c.SysColorChange(); break;
    case 31: c.SetLeft(input.Int()); break;
    default: c.SetTop(input.Int()); break;
  }
}

}  // namespace
}  // namespace pcyl

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pcyl;
  Input input(data, size);
  PaintingHost host(input);
  TProgressCyl control(&host);
  control.SetBounds(0, 0, 120, 22);
  while (!input.Empty()) WriteProperty(control, input);
  control.Paint();
  return 0;
}
