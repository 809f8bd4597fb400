// Qt message boxes and the open-file dialog behind the dialogs port.
#include "app/QtDialogs.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

namespace app {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    // Texts may carry what the user typed (a conversion error quotes the field); never rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void QtDialogs::InformationBox(std::string_view text, std::string_view caption) {
    ShowBox(m_parent, QMessageBox::Information, FromUtf8(caption), FromUtf8(text));
}

void QtDialogs::PlainBox(std::string_view text) {
    ShowBox(m_parent, QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
            FromUtf8(text));
}

void QtDialogs::ErrorBox(std::string_view text) {
    ShowBox(m_parent, QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
            FromUtf8(text));
}

std::optional<std::string> QtDialogs::OpenFileDialog() {
    const QString path = QFileDialog::getOpenFileName(m_parent);
    if (path.isEmpty()) return std::nullopt;
    // UTF-8 as the port promises (QFile::encodeName would give the ANSI code page on Windows).
    return path.toStdString();
}

}  // namespace app
