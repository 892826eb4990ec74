/*
 * Gives QtProgressCyl an accessible face: a factory registered with Qt builds an
 * AccessibleProgressCyl for each bar, which reports the ProgressBar role, the caption as value
 * text and fallback name, and the bar's value and range through a read-only value interface. The
 * two Announce functions push value and caption changes out as accessibility events.
 */
#include "platform/qt/qt_progress_cyl_accessible.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include "progresscyl/qt_progress_cyl.h"

namespace nur::qt {

namespace {

class AccessibleProgressCyl : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleProgressCyl(QtProgressCyl* bar)
      : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Value) return Bar()->text();
    // With no accessible name set on the widget, the caption stands in as the name, so a reader
    // always has something to speak.
    if (type == QAccessible::Name) {
      const QString name = QAccessibleWidget::text(type);
      return name.isEmpty() ? Bar()->text() : name;
    }
    return QAccessibleWidget::text(type);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QVariant currentValue() const override { return Bar()->value(); }
  void setCurrentValue(const QVariant&) override {}  // the program sets progress, not the user
  QVariant maximumValue() const override { return Bar()->maximum(); }
  QVariant minimumValue() const override { return Bar()->minimum(); }
  QVariant minimumStepSize() const override { return 0; }

 private:
  QtProgressCyl* Bar() const { return static_cast<QtProgressCyl*>(widget()); }
};

QAccessibleInterface* Create(const QString& class_name, QObject* object) {
  // Qt asks the factory about every widget class, so any other class name gets nullptr and is left
  // to other factories.
  if (class_name != QLatin1String(QtProgressCyl::staticMetaObject.className())) return nullptr;
  auto* bar = qobject_cast<QtProgressCyl*>(object);
  return bar != nullptr ? new AccessibleProgressCyl(bar) : nullptr;
}

}  // namespace

void InstallProgressCylAccessibility() {
  // A function-local static is initialised only once, so installFactory runs at most once per
  // process however many bars are built.
  static const bool installed = (QAccessible::installFactory(Create), true);
  (void)installed;
}

// Qt drops the events itself while no assistive technology listens.
void AnnounceProgressCylValue(QtProgressCyl* bar) {
  QAccessibleValueChangeEvent event(bar, bar->value());
  QAccessible::updateAccessibility(&event);
}

void AnnounceProgressCylCaption(QtProgressCyl* bar) {
  QAccessibleEvent event(bar, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace nur::qt
