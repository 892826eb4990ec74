// The toolkit's own cost of a run: start, show a window with one line of text, paint it, end.
// The program's start-up and end are measured against it.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("Verificando Archivo:"));
  label.show();
  QTimer::singleShot(0, &application, &QApplication::quit);
  return QApplication::exec();
}
