// Qt message boxes and the open-file dialog behind the dialogs port.
#include "app/QtDialogs.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>

#include "text/PrintableText.h"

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
                    FromUtf8(text::BoundedText(text, kMaxBoxLines, kMaxBoxCharacters)),
                    QMessageBox::Ok, parent);
    // Texts may carry what the user typed (a conversion error quotes the field); never rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// `text` as rich text that shows it as it is, with each web address a link.
QString WithLinks(const QString& text) {
    static const QRegularExpression kAddress(QStringLiteral(R"(https?://\S+)"));
    QString html;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& address : kAddress.globalMatch(text)) {
        html += text.mid(done, address.capturedStart() - done).toHtmlEscaped();
        const QString escaped = address.captured().toHtmlEscaped();
        html += QStringLiteral("<a href=\"%1\">%1</a>").arg(escaped);
        done = address.capturedEnd();
    }
    html += text.mid(done).toHtmlEscaped();
    return html.replace('\n', QStringLiteral("<br>"));
}

}  // namespace

void QtDialogs::AboutBox(std::string_view text, std::string_view caption) {
    QMessageBox box(QMessageBox::Information, FromUtf8(caption),
                    WithLinks(FromUtf8(text::BoundedText(text, kMaxBoxLines, kMaxBoxCharacters))),
                    QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::RichText);
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    box.exec();
}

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
    const QString path = QFileDialog::getOpenFileName(m_parent, QString(), m_folder.Folder());
    if (path.isEmpty()) return std::nullopt;
    m_folder.Remember(path);
    // UTF-8 as the port promises (QFile::encodeName would give the ANSI code page on Windows).
    return path.toStdString();
}

}  // namespace app
