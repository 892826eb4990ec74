#include <gtest/gtest.h>

#include <QPluginLoader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include "progresscyl/qt_progress_cyl.h"
#include "ui_progress_form.h"

namespace {

TEST(DesignerPlugin, LoadsAndCreatesTheWidget) {
  QPluginLoader loader(DESIGNER_PLUGIN);
  QObject* instance = loader.instance();
  ASSERT_NE(instance, nullptr) << loader.errorString().toStdString();
  auto* plugin = qobject_cast<QDesignerCustomWidgetInterface*>(instance);
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(plugin->name(), "QtProgressCyl");
  EXPECT_EQ(plugin->includeFile(), "progresscyl/qt_progress_cyl.h");
  EXPECT_FALSE(plugin->icon().isNull());
  EXPECT_TRUE(plugin->domXml().contains("class=\"QtProgressCyl\""));

  // The plugin holds its own copy of the widget's class, as Designer uses it: it is reached by
  // its meta-object, as Designer's property editor reaches it.
  QWidget parent;
  QWidget* widget = plugin->createWidget(&parent);
  ASSERT_NE(widget, nullptr);
  EXPECT_STREQ(widget->metaObject()->className(), "QtProgressCyl");
  EXPECT_EQ(widget->parent(), &parent);
  EXPECT_TRUE(widget->setProperty("cylinderEffect", "ceHigh"));
  EXPECT_EQ(widget->property("cylinderEffect").toInt(), QtProgressCyl::ceHigh);
  EXPECT_TRUE(widget->setProperty("foreColor", QColor(1, 2, 3)));
  EXPECT_EQ(widget->property("foreColor").value<QColor>(), QColor(1, 2, 3));
}

// The form was written as Designer saves one; uic's code sets each property through its setter.
TEST(DesignerPlugin, AFormSavedWithTheWidgetLoads) {
  QWidget form;
  Ui::ProgressForm ui;
  ui.setupUi(&form);
  QtProgressCyl* bar = ui.progress;
  EXPECT_EQ(bar->minimum(), 200);
  EXPECT_EQ(bar->maximum(), 300);
  EXPECT_EQ(bar->value(), 250);
  EXPECT_EQ(bar->text(), "50 %");
  EXPECT_EQ(bar->cylinderEffect(), QtProgressCyl::ceLow);
  EXPECT_EQ(bar->fontEffect(), QtProgressCyl::feInvert);
  EXPECT_EQ(bar->borderWidth(), 3);
  EXPECT_EQ(bar->foreColor(), QColor(10, 20, 30));
}

}  // namespace
