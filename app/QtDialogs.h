// The dialogs port with Qt's message boxes and open-file dialog.
#pragma once

#include "app/LastFolder.h"
#include "ports/Dialogs.h"

class QWidget;

namespace app {

// Every box is modal over `parent` (may be null) and returns when the user closed it. Plain and
// error boxes take the application title (QGuiApplication::applicationDisplayName(), by default
// the executable's name without extension) as caption.
class QtDialogs final : public ports::Dialogs {
  public:
    explicit QtDialogs(QWidget* parent) : m_parent(parent) {}

    void InformationBox(std::string_view text, std::string_view caption) override;
    void PlainBox(std::string_view text) override;
    void ErrorBox(std::string_view text) override;
    // The chosen path in the file system's encoding, ready for fopen. The dialog opens in the
    // folder of the file last chosen through this object (see LastFolder); nothing is kept once
    // it is gone.
    std::optional<std::string> OpenFileDialog() override;
    // An information box (rich text) in which every web address ("https://" or "http://" up to
    // the next white space) is a link that opens in the browser; the rest of `text` is shown as
    // it is, markup included.
    void AboutBox(std::string_view text, std::string_view caption) override;

  private:
    QWidget* m_parent;
    LastFolder m_folder;
};

}  // namespace app
