/*
 * Runs the Qt dialogs themselves rather than fakes and measures what ends up on the screen. The
 * first test puts one record of known size into a temporary folder, then reads the file list back
 * through the dialog's own model and tree view. The second measures a modal box from a timer
 * callback that runs while the call showing the box is still waiting. Both depend on the German
 * locale being in force before Qt starts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "platform/desktop/qt_dialogs.h"

namespace zeilade {
namespace {

// The program's locale is German whatever the environment says; the test
// program sets it the way the program does, before Qt starts.
TEST(GermanDialogs, TheOpenDialogShowsGermanSizesDatesAndWholeTypes) {
  EXPECT_EQ(QLocale::system().formattedDataSize(94), "94 Bytes");
  // 123456 / 1024 is 120.5625, shown with two decimals and the German comma.
  EXPECT_EQ(QLocale().formattedDataSize(123456), "120,56 KiB");

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile record(folder.filePath(QStringLiteral("NR001207.ZLD")));
  ASSERT_TRUE(record.open(QIODevice::WriteOnly));
  // The text is 10 + 12 + 12 + 13 + 11 = 58 bytes, each CR LF counting as two. The file is opened
  // without the Text flag, so no line end is translated on the way.
  ASSERT_EQ(record.write("Nr. 1207\r\n4.1 -> 1.1\r\n2.8 -> 4.1\r\n10.2 -> 1.8\r\n13.7 -> 2.8"), 58);
  record.close();

  const std::unique_ptr<QFileDialog> dialog = MakeOpenDialog(nullptr, "Zeilade-Files", "*.zld");
  dialog->setDirectory(folder.path());
  dialog->show();
  auto* model = dialog->findChild<QFileSystemModel*>();
  auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(model, nullptr);
  ASSERT_NE(list, nullptr);
  const QModelIndex root = model->index(folder.path());
  // The model reads the folder in the background, so the row appears some time after setDirectory.
  ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(root) == 1; }, 5000));
  const auto cell = [&](int column) { return model->index(0, column, root); };
  ASSERT_TRUE(QTest::qWaitFor([&] { return !cell(kTypeColumn).data().toString().isEmpty(); }));

  EXPECT_EQ(cell(1).data().toString(), "58 Bytes");
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d$"))
                  .match(cell(3).data().toString())
                  .hasMatch())
      << cell(3).data().toString().toStdString();
  const QString type = cell(kTypeColumn).data().toString();
  EXPECT_GE(list->header()->sectionSize(kTypeColumn),
            list->fontMetrics().horizontalAdvance(type) + 8)
      << type.toStdString() << " is cut";
  dialog->reject();
}

// A box as wide as its whole title needs, so a window manager has no reason
// to shorten it.
TEST(GermanDialogs, MessageBoxesAreWideEnoughForTheirTitle) {
  const QString title = QStringLiteral("   GROSSE ZEILADE");
  QtDialogs dialogs(nullptr, title);
  int width = 0;
  int titleWidth = 0;
  // Queued before Notify, which returns only after the box is closed; the callback runs inside the
  // box's own event loop and must accept the box to let the test go on. If it finds no box, both
  // widths stay 0 and the check below fails, as 0 is less than 150.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    QFont bold = box->font();
    bold.setBold(true);
    titleWidth = QFontMetrics(bold).horizontalAdvance(title);
    width = box->width();
    box->accept();
  });
  dialogs.Notify(" FERTIG! ");
  EXPECT_GE(width, titleWidth * 3 / 2 + 150);
}

}  // namespace
}  // namespace zeilade
