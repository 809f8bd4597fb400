// Modal boxes and the open-file dialog. Every call returns only after the user closed the box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ports {

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Information icon, one OK button, the caption given ("Information" for field validation).
    virtual void InformationBox(std::string_view text, std::string_view caption) = 0;
    // No icon, one OK button, the application title as caption.
    virtual void PlainBox(std::string_view text) = 0;
    // The standard error display: error icon, one OK button, the application title as caption.
    // `text` is shown as given; the caller has already applied the full-stop rule.
    virtual void ErrorBox(std::string_view text) = 0;
    // The platform's open-file dialog with its defaults (no filter, title or folder).
    // Returns the chosen file's full path (UTF-8), or nothing when the user cancelled.
    virtual std::optional<std::string> OpenFileDialog() = 0;
    // The program's About box: an information box whose web addresses the user can follow. By
    // default simply InformationBox.
    virtual void AboutBox(std::string_view text, std::string_view caption) {
        InformationBox(text, caption);
    }
};

}  // namespace ports
