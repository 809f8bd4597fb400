// Qt message boxes and the open-file dialog behind the dialogs port.
#include "app/QtDialogs.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

#include "config/PrintableText.h"

namespace app {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A box holds a few short lines. Longer text (a message quoting much of a file, a pasted field)
// would be laid out whole, and a megabyte of it keeps the window busy for minutes.
constexpr std::size_t kMaxBoxLines = 12;
constexpr std::size_t kMaxBoxCharacters = 600;

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
             std::string_view text) {
    QMessageBox box(icon, caption,
                    FromUtf8(config::BoundedText(text, kMaxBoxLines, kMaxBoxCharacters)),
                    QMessageBox::Ok, parent);
    // Texts may carry what the user typed (a conversion error quotes the field); never rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void QtDialogs::InformationBox(std::string_view text, std::string_view caption) {
    ShowBox(m_parent, QMessageBox::Information, FromUtf8(caption), text);
}

void QtDialogs::PlainBox(std::string_view text) {
    ShowBox(m_parent, QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text);
}

void QtDialogs::ErrorBox(std::string_view text) {
    ShowBox(m_parent, QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text);
}

std::optional<std::string> QtDialogs::OpenFileDialog() {
    const QString path = QFileDialog::getOpenFileName(m_parent);
    if (path.isEmpty()) return std::nullopt;
    // UTF-8 as the port promises (QFile::encodeName would give the ANSI code page on Windows).
    return path.toStdString();
}

}  // namespace app
