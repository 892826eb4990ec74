// progresscyl-gallery: every look of the cylinder progress bar in one window, in the light and
// in a dark palette. Usage: progresscyl-gallery [--save FOLDER]: with --save it writes the
// window's pictures into FOLDER and ends.
#include <progresscyl/qt_progress_cyl.h>

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QPalette>
#include <QVBoxLayout>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

using Look = std::function<void(QtProgressCyl&)>;

// Builds a bar with no parent; it gets one when a layout adds it. The look runs before the value
// is set, and an empty Look, which is the default, is skipped.
QtProgressCyl* Bar(int value, const Look& look = {}) {
  auto* bar = new QtProgressCyl;
  if (look) look(*bar);
  bar->setValue(value);
  return bar;
}

// Labelled bars in a column.
QGroupBox* Column(const QString& title, const QList<QPair<QString, QtProgressCyl*>>& bars) {
  // The box owns the grid. The grid puts each label in column 0 and its bar in column 1 of the
  // same row, which reparents both into the box.
  auto* box = new QGroupBox(title);
  auto* grid = new QGridLayout(box);
  for (int row = 0; row < bars.size(); ++row) {
    grid->addWidget(new QLabel(bars[row].first), row, 0);
    grid->addWidget(bars[row].second, row, 1);
  }
  return box;
}

// One bar for each value of an enumeration property, labelled with the value's name.
template <typename Enum>
QGroupBox* OneBarPerValue(const QString& title, int value, void (QtProgressCyl::*set)(Enum)) {
  // Enum must be registered with the meta-object system. Each key gives one bar, all in the same
  // blue and at the same value, labelled with the key's name. The lambda keeps its own copies of
  // set and shown, though Bar calls it at once.
  const QMetaEnum values = QMetaEnum::fromType<Enum>();
  QList<QPair<QString, QtProgressCyl*>> bars;
  for (int i = 0; i < values.keyCount(); ++i) {
    const auto shown = Enum(values.value(i));
    bars.append({values.key(i), Bar(value, [set, shown](QtProgressCyl& bar) {
                   bar.setForeColor(QColor(0, 119, 238));
                   (bar.*set)(shown);
                 })});
  }
  return Column(title, bars);
}

QGroupBox* Presets() {
  const Look window = [](QtProgressCyl& bar) {  // the updater's own window
    bar.setBevelInner(QtProgressCyl::bvNone);
    bar.setForeColor(QColor(0, 119, 238));
    bar.setDoneText("100 %");
  };
  const Look flat = [](QtProgressCyl& bar) {
    bar.setCylinderEffect(QtProgressCyl::ceFlat);
    bar.setBevelInner(QtProgressCyl::bvNone);
    bar.setBevelOuter(QtProgressCyl::bvNone);
    bar.setBorderWidth(0);
    bar.setForeColor(QColor(46, 160, 67));
    bar.setFontEffect(QtProgressCyl::feNone);
  };
  const Look raised = [](QtProgressCyl& bar) {
    bar.setBevelOuter(QtProgressCyl::bvRaised);
    bar.setBevelInner(QtProgressCyl::bvLowered);
    bar.setBevelWidth(2);
    bar.setForeColor(QColor(220, 120, 0));
    bar.setFontEffect(QtProgressCyl::feInvert);
  };
  // Each preset is shown at its own value, so the three looks show different fills.
  return Column(
      "Presets",
      {{"Window", Bar(100, window)}, {"Flat", Bar(35, flat)}, {"Raised", Bar(80, raised)}});
}

QGroupBox* Orientations() {
  auto* box = new QGroupBox("Orientations");
  auto* row = new QHBoxLayout(box);
  row->addWidget(Bar(40));
  auto* standing = Bar(70, [](QtProgressCyl& bar) { bar.setOrientation(Qt::Vertical); });
  // A vertical bar needs height to show its fill; the row alone would give it only the height of
  // the horizontal bar beside it.
  standing->setMinimumHeight(120);
  row->addWidget(standing);
  return box;
}

// Builds a new window at each call, so its widgets take the application palette current at that
// moment; main relies on this to save a light and a dark picture.
std::unique_ptr<QWidget> Gallery() {
  auto window = std::make_unique<QWidget>();
  window->setWindowTitle("Cylinder progress bar");
  auto* grid = new QGridLayout(window.get());
  grid->addWidget(Orientations(), 0, 0);
  grid->addWidget(Presets(), 1, 0);
  grid->addWidget(OneBarPerValue("Cylinder effects", 65, &QtProgressCyl::setCylinderEffect), 0, 1,
                  2, 1);
  grid->addWidget(OneBarPerValue("Font effects", 50, &QtProgressCyl::setFontEffect), 0, 2, 2, 1);
  // Settles the layout first so that sizeHint gives its real size; the window is then at least 900
  // pixels wide.
  grid->activate();
  window->resize(window->sizeHint().expandedTo(QSize(900, 0)));
  return window;
}

QPalette Dark() {
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(45, 45, 48));
  palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
  palette.setColor(QPalette::Button, QColor(60, 60, 64));
  palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  palette.setColor(QPalette::Base, QColor(30, 30, 30));
  palette.setColor(QPalette::Text, QColor(230, 230, 230));
  palette.setColor(QPalette::Highlight, QColor(38, 79, 120));
  palette.setColor(QPalette::Light, QColor(90, 90, 96));
  palette.setColor(QPalette::Midlight, QColor(75, 75, 80));
  palette.setColor(QPalette::Mid, QColor(50, 50, 54));
  palette.setColor(QPalette::Dark, QColor(30, 30, 32));
  palette.setColor(QPalette::Shadow, QColor(10, 10, 10));
  return palette;
}

bool Save(const std::unique_ptr<QWidget>& window, const QString& path) {
  // grab() renders the widget into a pixmap whether it is shown or not. The file format follows
  // the path's extension, here PNG.
  if (window->grab().save(path)) return true;
  std::fprintf(stderr, "progresscyl-gallery: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  const int save = arguments.indexOf("--save");
  if (save < 0) {
    const std::unique_ptr<QWidget> window = Gallery();
    window->show();
    return application.exec();
  }
  // This happens when --save is the last argument and no folder follows it.
  if (save + 1 >= arguments.size()) {
    std::fprintf(stderr, "usage: progresscyl-gallery [--save FOLDER]\n");
    return 2;
  }
  const QDir folder(arguments[save + 1]);
  if (!folder.mkpath(".")) return 1;
  // On a high density screen (QT_SCALE_FACTOR=2) the pictures are named as such: gallery@2x.png.
  const qreal ratio = application.devicePixelRatio();
  const QString density = ratio == 1 ? QString() : QString("@%1x").arg(ratio);
  if (!Save(Gallery(), folder.filePath("gallery" + density + ".png"))) return 1;
  // The palette changes only after the light picture is saved, and the second Gallery() call then
  // builds its widgets under it. A failed light save has already returned 1 before the dark one is
  // tried.
  QApplication::setPalette(Dark());
  return Save(Gallery(), folder.filePath("gallery-dark" + density + ".png")) ? 0 : 1;
}
