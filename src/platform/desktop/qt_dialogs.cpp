#include "platform/desktop/qt_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTreeView>

namespace zeilade {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Room beside the title for the frame's icon and buttons.
constexpr int kTitleButtonsRoom = 160;

// A window manager shortens a title that does not fit its frame ("G...ADE"):
// the box is made wide enough for the whole title in a bold face half as
// large again, since frames often draw titles bigger than the box's text.
void WidenForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont titleFont = box.font();
  titleFont.setBold(true);
  const int width =
      QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) * 3 / 2 + kTitleButtonsRoom;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
  QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  WidenForTitle(box);
  box.exec();
}

// The type of a record file as Qt's German file types name it.
const QString kWidestFileType = QStringLiteral("Einfaches Textdokument");

}  // namespace

void QtDialogs::Beep() {
  QApplication::beep();
}

void QtDialogs::Notify(std::string_view text) {
  ShowBox(parent_, QMessageBox::Information, title_, FromUtf8(text));
}

void QtDialogs::InfoBox(std::string_view title, std::string_view text) {
  QString body = FromUtf8(text);
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  ShowBox(parent_, QMessageBox::Information, FromUtf8(title), body);
}

void QtDialogs::ErrorBox(std::string_view text) {
  ShowBox(parent_, QMessageBox::Critical, title_, FromUtf8(text));
}

QString CaseInsensitivePattern(std::string_view pattern) {
  QString result;
  for (const QChar c : FromUtf8(pattern)) {
    if (c.isLetter() && c.toLower() != c.toUpper())
      result += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
    else
      result += c;
  }
  return result;
}

std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent, std::string_view filterName,
                                            std::string_view pattern,
                                            const std::string& startFolder) {
  auto dialog = std::make_unique<QFileDialog>(parent);
  if (!startFolder.empty()) dialog->setDirectory(QFile::decodeName(startFolder.c_str()));
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  // Qt's own dialog, so the German translation and the letter-case-blind
  // filter apply on every desktop; the filter shows only its name.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setOption(QFileDialog::HideNameFilterDetails);
  dialog->setNameFilter(FromUtf8(filterName) + QStringLiteral(" (") +
                        CaseInsensitivePattern(pattern) + QStringLiteral(")"));
  // The type column is sized for short English names; German ones are
  // longer. The dialog grows by what the column gains.
  if (auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = list->header();
    const int typeWidth = list->fontMetrics().horizontalAdvance(kWidestFileType) + 24;
    const int gain = typeWidth - header->sectionSize(kTypeColumn);
    if (gain > 0) {
      header->resizeSection(kTypeColumn, typeWidth);
      dialog->resize(dialog->sizeHint().width() + gain, dialog->sizeHint().height());
    }
  }
  return dialog;
}

std::optional<std::string> QtDialogs::ChooseFileToOpen(std::string_view filterName,
                                                       std::string_view pattern,
                                                       const std::string& startFolder) {
  const std::unique_ptr<QFileDialog> dialog =
      MakeOpenDialog(parent_, filterName, pattern, startFolder);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog->selectedFiles().constFirst()).toStdString();
}

}  // namespace zeilade
