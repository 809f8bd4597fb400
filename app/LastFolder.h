// The folder a file dialog opens in: the one of the file last chosen through it in this run.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace app {

// Kept in memory only. Qt's own dialogs would otherwise open in the folder Qt keeps in its
// settings file from earlier runs, or forget it altogether (the platforms' native dialogs).
class LastFolder {
  public:
    // The folder of the file last remembered; at first the program's working folder.
    QString Folder() const { return m_folder.isEmpty() ? QDir::currentPath() : m_folder; }
    // Remembers the folder of `chosenFile` (a path as the dialog gave it) and returns the path.
    const QString& Remember(const QString& chosenFile) {
        m_folder = QFileInfo(chosenFile).absolutePath();
        return chosenFile;
    }

  private:
    QString m_folder;
};

}  // namespace app
