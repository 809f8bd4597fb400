// The configuration file chooser with Qt's file dialogs.
#pragma once

#include "app/LastFolder.h"
#include "ports/FileChooser.h"

class QWidget;

namespace app {

// Both dialogs are modal over `parent` (may be null) and list the configuration file types. Each
// opens in the folder of the file last chosen in either of them through this object (see
// LastFolder); nothing is kept once it is gone.
class QtFileChooser final : public ports::FileChooser {
  public:
    explicit QtFileChooser(QWidget* parent) : m_parent(parent) {}

    // Types: "Configuration files (*.json *.bin)", "JSON configuration (*.json)",
    // "Configuration image (*.bin)", "All files (*)".
    std::optional<std::string> OpenConfigurationPath() override;
    // Types: "JSON configuration (*.json)", "Configuration image (*.bin)". A name typed without
    // an extension gets the chosen type's (".json", ".bin") before the dialog asks whether to
    // replace an existing file.
    std::optional<ports::SaveChoice> SaveConfigurationPath() override;

  private:
    QWidget* m_parent;
    LastFolder m_folder;
};

}  // namespace app
