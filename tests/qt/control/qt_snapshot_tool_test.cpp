/*
 * Runs the snapshot tool as a separate process with property assignments and an output path, then
 * compares the file it writes with what a PaintedControl set up the same way paints in this
 * process. RunTool gathers the exit code and standard error. PpmOf builds the expected binary PPM
 * so the comparison is byte for byte, while PNG output is decoded and compared by its RGB rows.
 * Each test writes into the fixture's temporary directory. The refusal cases check the exit code,
 * a non-empty error text and that no output file appeared.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/qt/qt_system_colors.h"
#include "qt_bar_pictures.h"

namespace {

// The main window's bar, as assignments on the command line.
const QStringList kBar = {"Left=3",
                          "Top=86",
                          "Width=470",
                          "Height=22",
                          "BevelInner=bvNone",
                          "Font.Name=Arial",
                          "Font.Height=-12",
                          "Font.Style=fsBold",
                          "Font.Color=clBlack",
                          "ForeColor=15628032",
                          "TextDone=100 %",
                          "Position=50"};

// exit_code stays -1 when the process did not end normally, so a crash can never pass as exit code
// 0.
struct ToolRun {
  int exit_code = -1;
  QString errors;
};

// Waits with no timeout, so a tool that hangs also hangs the test; the program started is the path
// given by SNAPSHOT_TOOL.
ToolRun RunTool(const QStringList& arguments) {
  QProcess tool;
  tool.start(SNAPSHOT_TOOL, arguments);
  tool.waitForFinished(-1);
  return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
          QString::fromLocal8Bit(tool.readAllStandardError())};
}

// The frame as the rows of red, green and blue bytes a PPM holds.
QByteArray RgbRows(const pcyl::FrameBuffer& frame) {
  // Row-major, top row first, three bytes per pixel and no padding: the 470 x 22 bar gives 31020
  // bytes.
  QByteArray rgb;
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      const pcyl::Rgb pixel = PixelAt(frame, x, y);
      rgb.append(char(pixel.red)).append(char(pixel.green)).append(char(pixel.blue));
    }
  }
  return rgb;
}

// A PPM is its text header, width, height and a maximum of 255, followed directly by the rows; for
// the main bar the header is the 14 bytes "P6\n470 22\n255\n".
QByteArray PpmOf(const pcyl::FrameBuffer& frame) {
  return "P6\n" + QByteArray::number(frame.Width()) + " " + QByteArray::number(frame.Height()) +
         "\n255\n" + RgbRows(frame);
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  // An unreadable or missing file yields an empty array, which never equals a PPM, so the
  // comparison fails instead of throwing.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SnapshotTool : public testing::Test {
 protected:
  // Paths lie inside the fixture's QTemporaryDir, which is removed with its files when the fixture
  // is destroyed.
  QString Output(const char* name) const { return directory_.filePath(name); }

  QTemporaryDir directory_;
};

TEST_F(SnapshotTool, WritesTheBarAsTheControlPaintsIt) {
  // Both passes write the same path, so the second run overwrites the first file.
  for (const bool caption : {false, true}) {
    PaintedControl expected;
    SetUpMainWindowBar(expected.Control());
    expected.Control().SetShowText(caption);
    const pcyl::FrameBuffer frame = expected.Paint();

    const QString output = Output("bar.ppm");
    const ToolRun run =
        RunTool(kBar + QStringList{caption ? "ShowText=True" : "ShowText=False", output});
    ASSERT_EQ(run.exit_code, 0) << run.errors.toStdString();
    const QByteArray written = ReadAll(output);
    EXPECT_TRUE(written == PpmOf(frame)) << "caption " << caption;

    if (!caption) {
      const QByteArray header = "P6\n470 22\n255\n";
      const auto at = [&](int x, int y) {
        // The header is 14 bytes, so at(100, 8) reads from 14 + 3 * (8 * 470 + 100) = 11594.
        const qsizetype offset = header.size() + 3 * (y * 470 + x);
        return pcyl::Rgb{std::uint8_t(written[offset]), std::uint8_t(written[offset + 1]),
                         std::uint8_t(written[offset + 2])};
      };
      ASSERT_TRUE(written.startsWith(header));
      // Fixed colours pin the output itself: an error shared by the tool and the in-process
      // control would pass the comparison above. Column 235 is the bar's midpoint, and 300 lies
      // beyond it.
      EXPECT_EQ(at(100, 8), (pcyl::Rgb{63, 153, 242}));
      EXPECT_EQ(at(235, 8), (pcyl::Rgb{63, 153, 225}));
      EXPECT_EQ(at(300, 8), (pcyl::Rgb{243, 243, 243}));
    }
  }
}

TEST_F(SnapshotTool, WritesPng) {
  PaintedControl expected;
  SetUpMainWindowBar(expected.Control());
  const pcyl::FrameBuffer frame = expected.Paint();

  const QString output = Output("bar.png");
  const ToolRun run = RunTool(kBar + QStringList{output});
  ASSERT_EQ(run.exit_code, 0) << run.errors.toStdString();
  QImage image(output, "PNG");
  ASSERT_EQ(image.size(), QSize(470, 22));
  // RGB888 scanlines are padded to four bytes, so a 470-pixel row holds 1412 bytes; only the first
  // 3 * 470 = 1410 are taken.
  image.convertTo(QImage::Format_RGB888);
  QByteArray rgb;
  for (int y = 0; y < image.height(); ++y) {
    rgb.append(reinterpret_cast<const char*>(image.constScanLine(y)), 3 * image.width());
  }
  EXPECT_TRUE(rgb == RgbRows(frame));
}

TEST_F(SnapshotTool, AppliesAssignmentsInTheOrderGiven) {
  const struct {
    QStringList assignments;
    int min;  // what Min ends as: below the old Max a Min of 200 is refused
  } cases[] = {
      {{"Max=300", "Min=200", "Position=250"}, 200},
      {{"Min=200", "Max=300", "Position=250"}, 0},
  };
  for (const auto& [assignments, min] : cases) {
    PaintedControl expected;
    // The expected control is given the final values directly, so it does not depend on the order
    // of the writes.
    expected.Control().SetMax(300);
    expected.Control().SetMin(min);
    expected.Control().SetPosition(250);
    expected.Control().SetShowText(false);

    const QString output = Output("order.ppm");
    const ToolRun run = RunTool(assignments + QStringList{"ShowText=False", output});
    ASSERT_EQ(run.exit_code, 0) << run.errors.toStdString();
    EXPECT_TRUE(ReadAll(output) == PpmOf(expected.Paint())) << assignments.join(' ').toStdString();
  }
}

TEST_F(SnapshotTool, NativeSystemColoursComeFromThePalette) {
  PaintedControl expected;
  // The palette colours and SysColorChange come before the bar's setup, in the same order as the
  // switch placed ahead of kBar.
  expected.Control().SetSystemColors(nur::qt::QtSystemColors());
  expected.Control().SysColorChange();
  SetUpMainWindowBar(expected.Control());
  expected.Control().SetShowText(false);

  const QString output = Output("native.ppm");
  const ToolRun run =
      RunTool(QStringList{"--system-colors=native"} + kBar + QStringList{"ShowText=False", output});
  ASSERT_EQ(run.exit_code, 0) << run.errors.toStdString();
  EXPECT_TRUE(ReadAll(output) == PpmOf(expected.Paint()));
}

// Exit code 2 covers arguments refused before painting: an unknown name, a bad value, a missing
// '=', a misplaced switch, a .bmp output, a missing directory and no arguments at all. Code 1 is a
// run that parsed but painted nothing.
TEST_F(SnapshotTool, RefusesWithoutWritingAnything) {
  const QString ppm = Output("refused.ppm");
  const struct {
    QStringList arguments;
    QString output;
    int exit_code;
  } cases[] = {
      {{"Colour=0", ppm}, ppm, 2},
      {{"Position=half", ppm}, ppm, 2},
      {{"Orientation=ceFlat", ppm}, ppm, 2},
      {{"Color=clNothing", ppm}, ppm, 2},
      {{"Position", ppm}, ppm, 2},
      {{"Position=5", "--system-colors=native", ppm}, ppm, 2},
      {{"Position=5", Output("refused.bmp")}, Output("refused.bmp"), 2},
      {{"Position=5", Output("missing/refused.ppm")}, Output("missing/refused.ppm"), 2},
      {{}, QString(), 2},
      {{"Height=8", ppm}, ppm, 1},  // no room inside the border and bevels: nothing painted
  };
  for (const auto& [arguments, output, exit_code] : cases) {
    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.exit_code, exit_code) << arguments.join(' ').toStdString();
    EXPECT_FALSE(run.errors.isEmpty()) << arguments.join(' ').toStdString();
    // The case without arguments has no output path to check.
    if (!output.isEmpty()) {
      EXPECT_FALSE(QFile::exists(output)) << output.toStdString();
    }
  }
}

}  // namespace
