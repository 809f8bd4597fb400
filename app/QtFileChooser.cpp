// Qt's file dialogs behind the configuration file chooser.
#include "app/QtFileChooser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStringList>

namespace app {
namespace {

// The dialogs' texts are in the window's language; a filter's patterns stay as they are.
QString JsonFilter() {
    return QCoreApplication::translate("QtFileChooser", "JSON configuration (*.json)");
}

QString ImageFilter() {
    return QCoreApplication::translate("QtFileChooser", "Configuration image (*.bin)");
}

// A chosen name as the core takes file names: UTF-8 (opened as UTF-16 on Windows, see
// ports/Files.h), with the system's own separators. On Windows QFile::encodeName would give
// the ANSI code page, which cannot hold every name.
std::string ChosenPath(const QString& path) {
#if defined(Q_OS_WIN)
    return QDir::toNativeSeparators(path).toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

}  // namespace

std::optional<std::string> QtFileChooser::OpenConfigurationPath() {
    const QStringList filters = {
        QCoreApplication::translate("QtFileChooser", "Configuration files (*.json *.bin)"),
        JsonFilter(), ImageFilter(), QCoreApplication::translate("QtFileChooser", "All files (*)")};
    const QString path = QFileDialog::getOpenFileName(
        m_parent, QCoreApplication::translate("QtFileChooser", "Open configuration"),
        m_folder.Folder(), filters.join(";;"));
    if (path.isEmpty()) return std::nullopt;
    return ChosenPath(m_folder.Remember(path));
}

std::optional<ports::SaveChoice> QtFileChooser::SaveConfigurationPath() {
    const QString jsonFilter = JsonFilter();
    const QString imageFilter = ImageFilter();
    QFileDialog dialog(m_parent, QCoreApplication::translate("QtFileChooser", "Save configuration"),
                       m_folder.Folder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({jsonFilter, imageFilter});
    dialog.selectNameFilter(jsonFilter);
    dialog.setDefaultSuffix(QStringLiteral("json"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &imageFilter](const QString& filter) {
                         dialog.setDefaultSuffix(filter == imageFilter ? QStringLiteral("bin")
                                                                       : QStringLiteral("json"));
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty()) return std::nullopt;
    return ports::SaveChoice{ChosenPath(m_folder.Remember(path)),
                             dialog.selectedNameFilter() == imageFilter
                                 ? config::ConfigurationKind::Image
                                 : config::ConfigurationKind::Json};
}

}  // namespace app
