// What a paint of the progress control costs next to filling its FrameBuffer with one colour.
// The "fills" counter of a paint is its time in plain fills of the same FrameBuffer.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/qt/qt_text_renderer.h"
#include "progress_control/control_host.h"
#include "progress_control/progress_cyl.h"

namespace {

using pcyl::FrameBuffer;
using pcyl::TProgressCyl;

// Paints only when asked and shows nothing; the caption, when shown, is the program's own.
class NoScreen : public pcyl::ControlHost {
 public:
  void Refresh(TProgressCyl&) override {}
  void CopyToScreen(const FrameBuffer& frame) override { benchmark::DoNotOptimize(frame.Bytes()); }
  void BoundsChanged(int, int, int, int) override {}
  pcyl::TextRenderer& Text() override { return text_; }

 private:
  nur::qt::QtTextRenderer text_;
};

// The plain loop a paint is measured against: three bytes a pixel, row by row.
void PlainFill(FrameBuffer& frame, std::uint8_t blue, std::uint8_t green, std::uint8_t red) {
  for (int y = 0; y < frame.Height(); ++y) {
    std::uint8_t* row = frame.Row(y);
    for (int x = 0; x < frame.Width(); ++x) {
      row[3 * x] = blue;
      row[3 * x + 1] = green;
      row[3 * x + 2] = red;
    }
  }
  benchmark::ClobberMemory();
}

double NanosecondsPerFill(FrameBuffer& frame) {
  constexpr int kFills = 200;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFills; ++i) PlainFill(frame, static_cast<std::uint8_t>(i), 119, 238);
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / kFills;
}

constexpr int kNoCaption = -1;

// The program's bar look, half done, with the caption in the given effect or without caption.
void SetUp(TProgressCyl& control, int width, int height, pcyl::TProgressBarOrientation o,
           int effect) {
  control.SetShowText(effect != kNoCaption);
  if (effect != kNoCaption) control.SetFontEffect(static_cast<pcyl::TFontEffect>(effect));
  control.SetOrientation(o);
  control.SetBounds(0, 0, width, height);
  control.SetBevelInner(pcyl::bvNone);
  control.SetForeColor(15628032);
  control.SetPosition(50);
}

void BM_Paint(benchmark::State& state) {
  NoScreen host;
  TProgressCyl control(&host);
  SetUp(control, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
        static_cast<pcyl::TProgressBarOrientation>(state.range(2)),
        static_cast<int>(state.range(3)));
  control.Paint();
  FrameBuffer scratch = control.Frame();
  const double fill_ns = NanosecondsPerFill(scratch);

  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) control.Paint();
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  state.counters["fills"] = spent.count() / static_cast<double>(state.iterations()) / fill_ns;
}

void BM_PlainFill(benchmark::State& state) {
  FrameBuffer frame;
  frame.SetSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) PlainFill(frame, 0, 119, 238);
}

}  // namespace

BENCHMARK(BM_Paint)
    ->ArgNames({"width", "height", "vertical", "effect"})
    ->ArgsProduct({{470},
                   {22},
                   {pcyl::pbHorizontal, pcyl::pbVertical},
                   {kNoCaption, pcyl::feNone, pcyl::feInvert, pcyl::feShadowTopLeft,
                    pcyl::feShadowBottomRight}})
    ->ArgsProduct({{2000},
                   {400},
                   {pcyl::pbHorizontal, pcyl::pbVertical},
                   {kNoCaption, pcyl::feNone, pcyl::feInvert, pcyl::feShadowTopLeft,
                    pcyl::feShadowBottomRight}});
BENCHMARK(BM_PlainFill)->ArgNames({"width", "height"})->Args({470, 22})->Args({2000, 400});

// The caption's fonts come from the platform's font database, which needs the application.
int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
