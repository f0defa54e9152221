#include "platform/desktop/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace zeilade {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
  QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

void QtDialogs::Beep() { QApplication::beep(); }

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

std::optional<std::string> QtDialogs::ChooseFileToOpen(std::string_view filterName,
                                                       std::string_view pattern) {
  QFileDialog dialog(parent_);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Qt's own dialog, so the German translation and the letter-case-blind
  // filter apply on every desktop; the filter shows only its name.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilter(FromUtf8(filterName) + QStringLiteral(" (") +
                       CaseInsensitivePattern(pattern) + QStringLiteral(")"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst().toStdString();
}

}  // namespace zeilade
