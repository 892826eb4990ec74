// A long copy does not freeze the window: the pass hands the window's event pump to the copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_update_host.h"
#include "updater/file_services.h"
#include "updater/update_pass.h"

namespace nur::qt {

namespace {

constexpr qint64 kGiB = qint64{1} << 30;

// The real file services, telling whether a copy is under way.
class WatchedFiles final : public nur::FileServices {
 public:
  nur::PathInfo Examine(const std::string& path) override { return real_->Examine(path); }
  std::unique_ptr<nur::ByteSource> OpenForReading(const std::string& path) override {
    return real_->OpenForReading(path);
  }
  nur::ReplaceResult ReplaceWithCopy(const std::string& source, const std::string& target,
                                     const std::function<void()>& between_steps) override {
    copying = true;
    const nur::ReplaceResult result = real_->ReplaceWithCopy(source, target, between_steps);
    copying = false;
    return result;
  }

  bool copying = false;

 private:
  std::unique_ptr<nur::FileServices> real_ = nur::CreateNativeFileServices();
};

// Counts the paint events that the window or its parts receive while a copy is under way.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(const WatchedFiles& files) : files_(files) {}
  int during_copy = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && files_.copying) ++during_copy;
    return false;
  }

 private:
  const WatchedFiles& files_;
};

// A 1 GiB file (sparse: its zeros still go through the copy) newer than nothing at its target,
// listed for creation; the bar asks for a repaint at every turn of the window's event loop.
TEST(LongCopyTest, TheWindowPaintsAndHandlesTimersDuringA1GiBCopy) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QDir root(folder.path());
  ASSERT_TRUE(root.mkpath("app") && root.mkpath("share"));
  {
    QFile source(root.filePath("share/big.dat"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly) && source.resize(kGiB));
  }
  {
    QFile list(root.filePath("app/NURActualiza.ini"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write((root.filePath("app/big.dat") + "," + root.filePath("share/") + ",C\r\n").toUtf8());
  }

  WatchedFiles files;
  PaintCounter paints(files);
  int ticks_during_copy = 0;
  bool ended = false;
  TfmMain window([&](TfmMain& sender) {
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] {
      if (!files.copying) return;
      ++ticks_during_copy;
      sender.ProgressCyl1->update();
    });
    turn.start(0);
    QtUpdateHost host(sender, root.filePath("app/NURActualiza").toStdString(), {"-CREATEALL"});
    const nur::ExitCode code = nur::FormShow(host, files);
    ended = true;
    return code;
  });
  QApplication::instance()->installEventFilter(&paints);  // the window's parts paint it
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 600000));

  EXPECT_GT(ticks_during_copy, 0);
  EXPECT_GT(paints.during_copy, 0);
  EXPECT_EQ(QFileInfo(root.filePath("app/big.dat")).size(), kGiB);
}

}  // namespace

}  // namespace nur::qt
