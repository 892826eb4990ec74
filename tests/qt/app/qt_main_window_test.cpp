/*
 * Pins TfmMain's layout and looks to fixed numbers: the 479 x 116 frameless size centred on the
 * screen, each child's geometry and caption, the progress bar's stored values, the accelerator
 * rule for captions, the stacking order and pixel colours of the bevels. A fixture builds the
 * window with a handler that returns Completed at once. It reads the button face, highlight and
 * shadow colours through LayoutColor from the window's palette. A last test checks the program
 * icon in the resources.
 */
#include "platform/qt/qt_main_window.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "platform/qt/qt_layout_widgets.h"

namespace nur::qt {

namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  // The inner panel has no member of its own, so it is found as Label1's parent. The layout test
  // asserts this parent sits inside Panel1.
  static QWidget* InnerPanel(TfmMain& window) { return window.Label1->parentWidget(); }

  static void ShowAndPaint(TfmMain& window) {
    window.show();
    // Waiting for exposure makes sure the window is mapped before grab() is compared pixel by
    // pixel.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  QColor Face() const { return LayoutColor(pcyl::clBtnFace, window.palette()); }
  QColor Light() const { return LayoutColor(pcyl::clBtnHighlight, window.palette()); }
  QColor Dark() const { return LayoutColor(pcyl::clBtnShadow, window.palette()); }

  TfmMain window{[](TfmMain&) { return nur::ExitCode::Completed; }};
};

TEST_F(MainWindowTest, IsABorderlessSplashCentredOnTheScreen) {
  ShowAndPaint(window);
  EXPECT_EQ(window.size(), QSize(479, 116));
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  // The offset compares the frame's centre with the screen's centre. A tolerance of one pixel
  // absorbs the half pixel that an odd size such as 479 cannot split.
  const QPoint offset = window.frameGeometry().center() - window.screen()->geometry().center();
  EXPECT_LE(offset.manhattanLength(), 1);
}

TEST_F(MainWindowTest, ComponentsStandWhereTheLayoutPutsThem) {
  QWidget* inner = InnerPanel(window);
  ASSERT_EQ(inner->parentWidget(), window.Panel1);
  ASSERT_EQ(window.Panel1->parentWidget(), &window);
  // clang-format off
  const struct {
    QWidget* widget;
    QRect geometry;
  } boxes[] = {
      {window.Panel1, {0, 0, 479, 116}},
      {inner, {1, 1, 477, 114}},
      {window.Image1, {400, 12, 63, 61}},
      {window.ProgressCyl1, {3, 86, 470, 22}},
  };
  // clang-format on
  for (const auto& box : boxes) EXPECT_EQ(box.widget->geometry(), box.geometry);

  // clang-format off
  const struct {
    QtCaptionLabel* label;
    QPoint origin;
    const char* caption;
  } captions[] = {
      {window.Label1, {127, 68}, "..."},
      {window.Label2, {8, 68}, "Verificando Archivo:"},
      {window.StaticText1, {4, 37}, "Verificación de Nuevas Versiones"},
      {window.StaticText2, {4, 5}, "Brivane Corporation S.A de C.V."},
  };
  // clang-format on
  for (const auto& c : captions) {
    EXPECT_EQ(c.label->parentWidget(), inner);
    EXPECT_EQ(c.label->pos(), c.origin);
    EXPECT_EQ(c.label->Caption(), c.caption);
    // Each label is sized exactly to its caption's text size under its own font.
    EXPECT_EQ(c.label->size(), QFontMetrics(c.label->font()).size(0, c.caption));
  }
  EXPECT_TRUE(window.Label2->font().bold());
  EXPECT_FALSE(window.Label1->font().bold());
  EXPECT_EQ(window.StaticText1->font().pixelSize(), 17);
  EXPECT_EQ(window.StaticText2->font().pixelSize(), 19);
}

TEST_F(MainWindowTest, ProgressBarStartsWithItsStoredValues) {
  const pcyl::TProgressCyl& bar = window.ProgressCyl1->Control();
  // The control's stored bounds must match the widget's geometry (3, 86, 470, 22).
  EXPECT_EQ(QRect(bar.Left(), bar.Top(), bar.Width(), bar.Height()), QRect(3, 86, 470, 22));
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(bar.Max(), 100);
  EXPECT_EQ(bar.Position(), 50);
  // Position 50 on the range 0 to 100 gives 50 percent.
  EXPECT_EQ(bar.PercentDone(), 50);
  EXPECT_EQ(bar.BevelInner(), pcyl::bvNone);
  EXPECT_EQ(bar.BevelOuter(), pcyl::bvLowered);
  EXPECT_EQ(bar.ForeColor(), pcyl::RgbColor(0, 119, 238));
  EXPECT_EQ(bar.Font(),
            (pcyl::TFont{"Arial", -12, pcyl::fsBold, pcyl::clBlack, pcyl::kDefaultCharset}));
  EXPECT_EQ(bar.TextDone(), "100 %");
  EXPECT_TRUE(bar.Ready());
}

// The rule: a single "&" is dropped, and "&&" shows one "&". In "x&&&y" the pair gives "&" and the
// lone third one is dropped, so "x&y" is shown. The width is checked against the shown text.
TEST_F(MainWindowTest, CaptionsFollowTheAcceleratorRule) {
  QtCaptionLabel& label = *window.Label1;
  const QFontMetrics metrics(label.font());
  // clang-format off
  const struct {
    const char* caption;
    const char* shown;
  } cases[] = {
      {"&abc", "abc"},
      {"a&&b", "a&b"},
      {"x&&&y", "x&y"},
      {"...\\Sub\\R&D.exe", "...\\Sub\\RD.exe"},
  };
  // clang-format on
  for (const auto& c : cases) {
    label.SetCaption(c.caption);
    EXPECT_EQ(label.width(), metrics.size(0, c.shown).width()) << c.caption;
  }

  // The character after a single "&" is underlined: the pictures differ below the baseline only.
  ShowAndPaint(window);
  label.SetCaption("ab");
  const QImage plain = label.grab().toImage();
  label.SetCaption("&ab");
  const QImage marked = label.grab().toImage();
  ASSERT_EQ(plain.size(), marked.size());
  int first_row_that_differs = -1;
  // Rows are scanned top down, stopping at the first row where the pictures differ. An underline
  // lies at or below the baseline, so that row must be no higher than ascent - 1.
  for (int y = 0; y < plain.height() && first_row_that_differs < 0; ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      if (plain.pixel(x, y) != marked.pixel(x, y)) {
        first_row_that_differs = y;
        break;
      }
    }
  }
  EXPECT_GE(first_row_that_differs, metrics.ascent() - 1);
}

TEST_F(MainWindowTest, LongLabelWidensToTheRightUnderThePicture) {
  QtCaptionLabel& label = *window.Label1;
  const QString long_path =
      "...\\Carpeta de Programas Compartidos\\un_archivo_con_un_nombre_bastante_largo.dll";
  label.SetCaption(long_path);
  // A longer caption keeps the label's origin, so it grows only to the right.
  EXPECT_EQ(label.pos(), QPoint(127, 68));
  EXPECT_EQ(label.width(), QFontMetrics(label.font()).size(0, long_path).width());
  // The label's right edge reaches past the inner panel's width.
  ASSERT_GE(label.geometry().right(), label.parentWidget()->width());  // past the panel's edge

  ShowAndPaint(window);
  const QImage shot = window.grab().toImage();
  const QImage logo = window.Image1->pixmap().toImage();
  // Window pixel (440, 70) lies on the label and on the picture's row 57 (Image1 at 401, 13).
  EXPECT_EQ(shot.pixelColor(440, 70), logo.pixelColor(440 - 401, 70 - 13));
  // The inner panel cuts the label off: the outer bevel stays.
  EXPECT_EQ(shot.pixelColor(478, 70), Dark());
}

TEST_F(MainWindowTest, StaticTextsLieAboveEverythingElseOnThePanel) {
  // indexOf gives each widget's place in the children list, so a smaller index means lower in the
  // stack.
  const QObjectList stack = InnerPanel(window)->children();  // bottom to top
  const auto level = [&](QWidget* widget) { return stack.indexOf(widget); };
  for (QWidget* below :
       {static_cast<QWidget*>(window.Label1), static_cast<QWidget*>(window.Label2),
        static_cast<QWidget*>(window.Image1), static_cast<QWidget*>(window.ProgressCyl1)}) {
    EXPECT_LT(level(below), level(window.StaticText1));
    EXPECT_LT(level(below), level(window.StaticText2));
  }
  EXPECT_LT(level(window.Label1), level(window.Image1));  // the picture paints over the label
}

TEST_F(MainWindowTest, LooksRight) {
  ShowAndPaint(window);
  const QImage shot = window.grab().toImage();
  // Saves the picture so a run can be looked at; nothing below reads it back.
  shot.save("/tmp/nur_main_window.png");

  // Outer panel raised, inner panel lowered: each bevel's far corners take its bottom-right colour.
  // clang-format off
  const struct {
    QPoint at;
    QColor expected;
  } pixels[] = {
      {{0, 0}, Light()},    {{477, 0}, Light()},  {{478, 0}, Dark()},   {{0, 114}, Light()},
      {{0, 115}, Dark()},   {{478, 115}, Dark()}, {{1, 1}, Dark()},     {{476, 1}, Dark()},
      {{477, 1}, Light()},  {{1, 113}, Dark()},   {{1, 114}, Light()},  {{477, 114}, Light()},
      {{300, 75}, Face()},  {{2, 2}, Face()},
      // Right of the 62 x 59 picture and below it the panel shows (Image1 at 401, 13).
      {{401 + 62, 30}, Face()}, {{420, 13 + 59}, Face()}, {{420, 13 + 60}, Face()},
  };
  // clang-format on
  for (const auto& p : pixels) {
    EXPECT_EQ(shot.pixelColor(p.at), p.expected) << p.at.x() << "," << p.at.y();
  }
  const QImage logo = window.Image1->pixmap().toImage();
  // The picture is 62 x 59 while Image1's box is 63 x 61, so the panel face shows in the column to
  // its right and the rows below it.
  EXPECT_EQ(logo.size(), QSize(62, 59));
  // Picture pixel (30, 5) lands at window pixel (431, 18).
  EXPECT_EQ(shot.pixelColor(401 + 30, 13 + 5), logo.pixelColor(30, 5));
}

TEST(ProgramImagesTest, IconIs48PixelsSquareIn256Colours) {
  // The icon is loaded from the Qt resource system. It must be 48 x 48, 8-bit indexed and at most
  // 256 colours.
  const QImage icon(":/NURActualiza.png");
  EXPECT_EQ(icon.size(), QSize(48, 48));
  EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
  EXPECT_LE(icon.colorCount(), 256);
}

}  // namespace

}  // namespace nur::qt
