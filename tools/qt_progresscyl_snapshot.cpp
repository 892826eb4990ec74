// progresscyl-snapshot: paints one cylinder progress bar off screen and writes the picture.
//
//   progresscyl-snapshot [--system-colors=native] [NAME=VALUE ...] OUTPUT
//
// A fresh control takes each assignment in the order given, through the property's ordinary
// write, and is painted once. OUTPUT ending in ".ppm" gets a binary PPM (P6), ".png" a PNG.
// System colours resolve through the Windows 10 table, or through the desktop's palette with
// --system-colors=native.
// Exit codes: 0 written; 1 nothing painted (the control is too small for its border and
// bevels); 2 a wrong command line (unknown property, unreadable value, bad OUTPUT) or an OUTPUT
// that cannot be written. No file is left behind unless the exit code is 0.

#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/qt_system_colors.h"
#include "platform/qt/qt_text_renderer.h"
#include "progress_control/control_host.h"
#include "progress_control/progress_cyl.h"
#include "tools/snapshot_properties.h"
#include "tools/snapshot_values.h"

namespace {

constexpr int kNothingPainted = 1;
constexpr int kUsageError = 2;
constexpr const char* kUsage =
    "usage: progresscyl-snapshot [--system-colors=native] [NAME=VALUE ...] OUTPUT.ppm|OUTPUT.png\n";

enum class ImageFormat { kPpm, kPng };

struct CommandLine {
  bool native_colors = false;
  std::vector<std::string_view> assignments;
  std::string_view output;
  ImageFormat format = ImageFormat::kPpm;
};

int Fail(int code, const std::string& message) {
  std::fprintf(stderr, "progresscyl-snapshot: %s\n", message.c_str());
  return code;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() > suffix.size() &&
         snapshot::SameName(text.substr(text.size() - suffix.size()), suffix);
}

std::optional<CommandLine> ReadCommandLine(int argc, char** argv, std::string& error) {
  CommandLine line;
  int next = 1;
  if (next < argc && std::string_view(argv[next]) == "--system-colors=native") {
    line.native_colors = true;
    ++next;
  }
  if (next >= argc) {
    error = "no OUTPUT given";
    return std::nullopt;
  }
  for (; next < argc - 1; ++next) {
    const std::string_view argument = argv[next];
    if (argument.find('=') == std::string_view::npos) {
      error = "\"" + std::string(argument) + "\" is not NAME=VALUE";
      return std::nullopt;
    }
    line.assignments.push_back(argument);
  }
  line.output = argv[argc - 1];
  if (EndsWith(line.output, ".png")) {
    line.format = ImageFormat::kPng;
  } else if (!EndsWith(line.output, ".ppm")) {
    error = "OUTPUT \"" + std::string(line.output) + "\" must end in .ppm or .png";
    return std::nullopt;
  }
  return line;
}

// The control's surface: nothing shows until the one paint at the end, whose frame is kept.
class SnapshotHost : public pcyl::ControlHost {
 public:
  void Refresh(pcyl::TProgressCyl&) override {}
  void CopyToScreen(const pcyl::FrameBuffer& frame) override { captured_ = frame; }
  void BoundsChanged(int, int, int, int) override {}
  pcyl::TextRenderer& Text() override { return text_; }

  const std::optional<pcyl::FrameBuffer>& Captured() const { return captured_; }

 private:
  nur::qt::QtTextRenderer text_;
  std::optional<pcyl::FrameBuffer> captured_;
};

QByteArray EncodePpm(const pcyl::FrameBuffer& frame) {
  QByteArray bytes = QByteArray("P6\n") + QByteArray::number(frame.Width()) + ' ' +
                     QByteArray::number(frame.Height()) + "\n255\n";
  for (int y = 0; y < frame.Height(); ++y) {
    const std::uint8_t* pixel = frame.Row(y);
    for (int x = 0; x < frame.Width(); ++x, pixel += 3) {
      bytes.append(static_cast<char>(pixel[2]));
      bytes.append(static_cast<char>(pixel[1]));
      bytes.append(static_cast<char>(pixel[0]));
    }
  }
  return bytes;
}

// Written to a temporary file and renamed into place, so a failed write leaves no partial
// picture and keeps an earlier file of the same name.
bool Write(const pcyl::FrameBuffer& frame, const CommandLine& line) {
  QSaveFile file(QString::fromLocal8Bit(line.output.data(), qsizetype(line.output.size())));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (line.format == ImageFormat::kPpm) {
    const QByteArray bytes = EncodePpm(frame);
    if (file.write(bytes) != bytes.size()) {
      file.cancelWriting();
    }
  } else {
    const QImage image(frame.Bytes(), frame.Width(), frame.Height(), frame.Stride(),
                       QImage::Format_BGR888);
    if (!image.save(&file, "PNG")) file.cancelWriting();
  }
  return file.commit();
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const std::optional<CommandLine> line = ReadCommandLine(argc, argv, error);
  if (!line) {
    Fail(kUsageError, error);
    std::fputs(kUsage, stderr);
    return kUsageError;
  }

  // Text needs a running GUI application; without a display, paint without one.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  int qt_argc = 1;  // the tool's own arguments are not Qt's to interpret
  QGuiApplication application(qt_argc, argv);

  SnapshotHost host;
  pcyl::TProgressCyl control(&host);
  if (line->native_colors) {
    control.SetSystemColors(nur::qt::QtSystemColors());
    control.SysColorChange();
  }
  for (const std::string_view assignment : line->assignments) {
    const std::size_t equals = assignment.find('=');
    try {
      snapshot::Assign(control, assignment.substr(0, equals), assignment.substr(equals + 1));
    } catch (const snapshot::AssignmentError& refused) {
      return Fail(kUsageError, std::string(assignment) + ": " + refused.what());
    }
  }

  control.Paint();
  if (!host.Captured()) {
    return Fail(kNothingPainted,
                "nothing painted: the control is too small for its border and bevels");
  }
  if (!Write(*host.Captured(), *line)) {
    return Fail(kUsageError, "cannot write \"" + std::string(line->output) + "\"");
  }
  return 0;
}
