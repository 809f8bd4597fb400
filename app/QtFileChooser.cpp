// Qt's file dialogs behind the configuration file chooser.
#include "app/QtFileChooser.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStringList>

namespace app {
namespace {

const QString kJsonFilter = QStringLiteral("JSON configuration (*.json)");
const QString kImageFilter = QStringLiteral("Configuration image (*.bin)");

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
    const QStringList filters = {QStringLiteral("Configuration files (*.json *.bin)"), kJsonFilter,
                                 kImageFilter, QStringLiteral("All files (*)")};
    const QString path = QFileDialog::getOpenFileName(
        m_parent, QStringLiteral("Open configuration"), m_folder.Folder(), filters.join(";;"));
    if (path.isEmpty()) return std::nullopt;
    return ChosenPath(m_folder.Remember(path));
}

std::optional<ports::SaveChoice> QtFileChooser::SaveConfigurationPath() {
    QFileDialog dialog(m_parent, QStringLiteral("Save configuration"), m_folder.Folder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({kJsonFilter, kImageFilter});
    dialog.selectNameFilter(kJsonFilter);
    dialog.setDefaultSuffix(QStringLiteral("json"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         dialog.setDefaultSuffix(filter == kImageFilter ? QStringLiteral("bin")
                                                                        : QStringLiteral("json"));
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty()) return std::nullopt;
    return ports::SaveChoice{ChosenPath(m_folder.Remember(path)),
                             dialog.selectedNameFilter() == kImageFilter
                                 ? config::ConfigurationKind::Image
                                 : config::ConfigurationKind::Json};
}

}  // namespace app
