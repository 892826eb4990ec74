// The toolkit's own cost of a run: start, show a window with one line of text, paint it, end.
// The program's start-up and end are measured against it.
#include <QApplication>
#include <QLabel>

namespace {

// Ends the run once the window has been painted, as the program's window is before its pass.
class PaintedOnce : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  PaintedOnce label(QStringLiteral("Verificando Archivo:"));
  label.show();
  return QApplication::exec();
}
