// Offers QtProgressCyl in Qt Designer's widget box; forms that use it include
// <progresscyl/qt_progress_cyl.h> and link ProgressCyl::Qt.
#include <QIcon>
#include <QPixmap>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include "progresscyl/qt_progress_cyl.h"

namespace nur::qt {
namespace {

class ProgressCylDesignerPlugin : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  QString name() const override { return QStringLiteral("QtProgressCyl"); }
  QString group() const override { return QStringLiteral("Display Widgets"); }
  QString toolTip() const override { return QStringLiteral("Cylinder progress bar"); }
  QString whatsThis() const override {
    return QStringLiteral("A progress bar drawn as a lit, shaded cylinder with a caption.");
  }
  QString includeFile() const override { return QStringLiteral("progresscyl/qt_progress_cyl.h"); }
  bool isContainer() const override { return false; }
  QWidget* createWidget(QWidget* parent) override {
    auto* bar = new QtProgressCyl(parent);
    bar->setValue(24);  // as Designer shows a new progress bar: partly filled
    return bar;
  }
  // The entry's icon is the bar itself, small.
  QIcon icon() const override {
    QtProgressCyl bar;
    bar.setTextVisible(false);
    bar.setBorderWidth(0);
    bar.resize(32, 16);
    bar.setValue(60);
    return QIcon(bar.grab());
  }
  QString domXml() const override {
    return QStringLiteral(
        "<ui language=\"c++\">\n"
        " <widget class=\"QtProgressCyl\" name=\"progressCyl\">\n"
        "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>150</width>"
        "<height>22</height></rect></property>\n"
        "  <property name=\"value\"><number>24</number></property>\n"
        " </widget>\n"
        "</ui>\n");
  }
};

}  // namespace
}  // namespace nur::qt

#include "qt_designer_plugin.moc"
