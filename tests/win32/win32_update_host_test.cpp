#include "platform/win32/win32_update_host.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "updater/file_services.h"
#include "updater/paths.h"
#include "win32_test_support.h"

namespace nur::win32 {

namespace {

// Counts the bar's copies to the screen. The bar paints itself at once on every change, through
// its window's own device context rather than through WM_PAINT, so the count is taken where every
// one of its paints ends: its SetDIBitsToDevice onto the bar's window. While it lives, this test
// program's import of that function (its slot in the import address table, which our code calls
// through) leads to a counter that passes every call on.
class BarPaintCount {
 public:
  explicit BarPaintCount(HWND bar) {
    bar_ = bar;
    count_ = 0;
    const auto original = reinterpret_cast<ULONG_PTR>(
        GetProcAddress(GetModuleHandleW(L"gdi32.dll"), "SetDIBitsToDevice"));
    slot_ = ImportSlot(original);
    if (slot_ == nullptr) throw std::runtime_error("SetDIBitsToDevice is not imported");
    original_ = reinterpret_cast<decltype(&SetDIBitsToDevice)>(original);
    Write(reinterpret_cast<ULONG_PTR>(&Counting));
  }
  ~BarPaintCount() { Write(reinterpret_cast<ULONG_PTR>(original_)); }
  BarPaintCount(const BarPaintCount&) = delete;
  BarPaintCount& operator=(const BarPaintCount&) = delete;

  int Count() const { return count_; }

 private:
  static int WINAPI Counting(HDC dc, int x, int y, DWORD width, DWORD height, int source_x,
                             int source_y, UINT start_line, UINT lines, const VOID* bits,
                             const BITMAPINFO* info, UINT usage) {
    if (WindowFromDC(dc) == bar_) ++count_;
    return original_(dc, x, y, width, height, source_x, source_y, start_line, lines, bits, info,
                     usage);
  }

  // The slot of the program's import address table that holds `function`.
  static ULONG_PTR* ImportSlot(ULONG_PTR function) {
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* library =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         library->Name != 0; ++library) {
      for (auto* slot = reinterpret_cast<ULONG_PTR*>(base + library->FirstThunk); *slot != 0;
           ++slot) {
        if (*slot == function) return slot;
      }
    }
    return nullptr;
  }

  void Write(ULONG_PTR function) {
    DWORD protection = 0;
    VirtualProtect(slot_, sizeof *slot_, PAGE_READWRITE, &protection);
    *slot_ = function;
    VirtualProtect(slot_, sizeof *slot_, protection, &protection);
  }

  static inline HWND bar_ = nullptr;
  static inline int count_ = 0;
  static inline decltype(&SetDIBitsToDevice) original_ = nullptr;
  ULONG_PTR* slot_ = nullptr;
};

// A list walked without pauses (every entry skipped: its source is missing) moves the bar for
// every entry. Painting each position would cost far more than the walk itself and show nothing
// anyone could see: the host shows the latest position once a display frame, and the last one
// when the walk is over. The bar alone would still paint each of its hundreds of pictures (a pixel
// more or a percent more), so it is the frames that bound the count. A loaded machine only walks
// slower and so has more frames to paint in: load cannot make the bound fail.
TEST(Win32UpdateHost, WalkWithoutPausesPaintsTheBarAtMostOnceAFrame) {
  constexpr int kEntries = 20000;  // a walk of many frames
  constexpr int kFrameMilliseconds = 16;
  bool window_up = false;
  TfmMain window([&](TfmMain&) {
    window_up = true;
    return nur::ExitCode::Completed;
  });
  window.Show();
  ASSERT_TRUE(PumpUntil([&] { return window_up; }));
  DispatchQueued();  // the window's first paint

  const HWND bar = window.ProgressCyl1->Handle();
  const std::string program = RunningExecutablePath();
  const std::string missing_source =
      std::string(FolderPart(program, kNativePathSyntax)) + "no-such-source.dll";
  const std::unique_ptr<FileServices> files = CreateNativeFileServices();
  Win32UpdateHost host(window, program, {});
  host.SetProgressMin(0);
  host.SetProgressMax(kEntries);

  const BarPaintCount paints(bar);
  const auto start = std::chrono::steady_clock::now();
  // The walk as the update pass makes it: each entry looked at and skipped, then the bar moved
  // and events pumped.
  for (int entry = 1; entry <= kEntries; ++entry) {
    ASSERT_FALSE(files->Examine(missing_source).IsFile());
    host.SetProgressPosition(entry);
    host.ProcessPendingEvents();
  }
  ASSERT_TRUE(PumpUntil([&] { return SendMessageW(bar, PBM_GETPOS, 0, 0) == kEntries; }))
      << "the last position reaches the bar";
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);

  std::printf("%d positions written, %d paints of the bar in %lld ms\n", kEntries, paints.Count(),
              static_cast<long long>(elapsed.count()));
  // Each paint waits a frame from the write that asked for it, the last position's too; beyond
  // that, room for an exposure of the bar by the system. Windows' timers tick every 15.6 ms, so a
  // frame may last 15 ms.
  EXPECT_LE(paints.Count(), elapsed.count() / (kFrameMilliseconds - 1) + 2);
  EXPECT_GE(paints.Count(), 1) << "the count sees the bar's paints";
}

}  // namespace

}  // namespace nur::win32
