// A FileChooser for tests: answers both dialogs with preset choices and counts them.
#pragma once

#include <optional>
#include <string>

#include "ports/FileChooser.h"

namespace testsupport {

class RecordingFileChooser final : public ports::FileChooser {
  public:
    // Returns `openChoice` (nothing = the user cancelled) and counts the call.
    std::optional<std::string> OpenConfigurationPath() override {
        ++openDialogsShown;
        return openChoice;
    }
    // Returns `saveChoice` (nothing = the user cancelled) and counts the call.
    std::optional<ports::SaveChoice> SaveConfigurationPath() override {
        ++saveDialogsShown;
        return saveChoice;
    }

    std::optional<std::string> openChoice;
    std::optional<ports::SaveChoice> saveChoice;
    int openDialogsShown = 0;
    int saveDialogsShown = 0;
};

}  // namespace testsupport
