// The main window (unit Unit1). Its controls are laid out in TForm1.ui; this class maps them to
// the field snapshot and back, blocks input while a command runs, and hands the menu commands
// to the command layer through its CommandRunner: the device's on a worker thread, the File
// menu's on the window's.
#pragma once

#include <QMainWindow>
#include <array>
#include <atomic>
#include <memory>
#include <optional>

#include "config/Clock.h"
#include "config/FieldId.h"
#include "config/FormFields.h"
#include "device/HidBackend.h"
#include "ports/Dialogs.h"
#include "ports/FileChooser.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Ui {
class TForm1;
}

namespace app {

class CommandRunner;
class QtDialogs;
class QtFileChooser;
class QtProgressIndicator;
class QtStatusLog;

class TForm1 final : public QMainWindow {
    Q_OBJECT

  public:
    // The window's outer size (frame included) and the screen position of its top-left corner,
    // where it opens when its whole frame fits the screen's available area.
    static constexpr int kOuterWidth = 547;
    static constexpr int kOuterHeight = 443;
    static constexpr int kLeft = 757;
    static constexpr int kTop = 164;

    // Builds the window from its form, shows config::DefaultFormFields(clock.Now()) in the
    // fields and opens on the APRS-IS page. `clock` and `backend` must outlive the window; the
    // commands use both on the worker thread. `dialogs` shows every box and the file dialog
    // (always called on the window's thread); null means Qt's own boxes over this window.
    // `files` chooses the File menu's files (on the window's thread); null means Qt's own file
    // dialogs over this window.
    TForm1(const config::Clock& clock, device::HidBackend& backend,
           ports::Dialogs* dialogs = nullptr, ports::FileChooser* files = nullptr);
    // Waits for a running command to end first.
    ~TForm1() override;

    // The value snapshot of every field's control (app/FieldControls.h). A combo box whose
    // text names none of its items gives -1.
    config::FormFields TakeFormFields() const;
    // Shows `fields` in the controls: every edit's whole text (typing limits do not cut it),
    // each combo's item (-1 or an index naming no item clears the selection) and the check box.
    void ApplyFormFields(const config::FormFields& fields);

    // Writes the clock's current UTC year, month, day, hour and minute into the date and time
    // fields (config::kClockFields), plain decimal without leading zeros, whatever their enabled
    // state.
    void FillCurrentDateTime();

    // True from the start of a device command until it has ended and the window takes input
    // again.
    bool CommandRunning() const;

  signals:
    // A menu command has ended: everything it logged and showed is on screen, input is open.
    void CommandFinished();

  public slots:
    // "Open configuration…": asks for a file, then commands::OpenConfigurationFile over the
    // fields as they stand; the fields it returns are shown. On the window's thread.
    void Openconfiguration1Click();
    // "Save configuration as…": asks for a file and its kind; a name without an extension gets
    // the kind's (".json", ".bin"); then commands::SaveConfigurationFile with the fields as they
    // stand; a refused field is shown as by "Write to device". On the window's thread.
    void Saveconfigurationas1Click();
    // "Quit": closes the window through close(), so a running command still ends first.
    void Quit1Click();
    // "Write to device": commands::WriteConfiguration with the fields as they stand. After a
    // refused field's box, its page is shown and the field has the focus.
    void Writetodevice1Click();
    // "Read from device": commands::ReadConfiguration; the fields it shows appear in the
    // controls in their place among the log lines.
    void Readfromdevice1Click();
    // "Upgrade firmware": commands::UpgradeFirmware.
    void Upgradefirmware1Click();
    // "About": the program's version, purpose, licence, copyright and homepage in the About box.
    void About1Click();
    // "About Qt": Qt's own box about the Qt version in use.
    void AboutQt1Click();
    // Disables the date and time fields while CheckBox1 (FieldId::UsePcClock) is checked,
    // enables them otherwise; texts stay.
    void CheckBox1Click();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The control showing `id`: an edit for a text, a combo box for an item list.
    QWidget* Control(config::FieldId id) const { return m_controls.at(config::IndexOf(id)); }
    QLineEdit* TextControl(config::FieldId id) const;
    QComboBox* ItemControl(config::FieldId id) const;
    QCheckBox* ClockSwitchControl() const;

    void SetUpControls();
    void PlaceLabels();
    void ConnectMenu();

    void SetInputBlocked(bool blocked);
    void FitOuterSize();
    // Moves the frame to (kLeft, kTop), or just enough to lie within its screen's available area.
    void PlaceOnScreen();
    // Shows the page of the field's control and gives it the focus, its text selected; does
    // nothing for none.
    void ShowRefusedField(std::optional<config::FieldId> refused);
    void PlaceProgressBar();

    const config::Clock& m_clock;
    std::unique_ptr<Ui::TForm1> m_ui;
    // Each field's control, by config::IndexOf: found by its name in app/FieldControls.h.
    std::array<QWidget*, config::kFieldIdCount> m_controls{};

    std::unique_ptr<QtDialogs> m_ownDialogs;
    ports::Dialogs* m_dialogs = nullptr;
    std::unique_ptr<QtFileChooser> m_ownFiles;
    ports::FileChooser* m_files = nullptr;
    std::unique_ptr<QtStatusLog> m_log;
    std::unique_ptr<QtProgressIndicator> m_progress;
    // The field a write's refusal named: set on the worker, taken when the command ends.
    std::atomic<std::optional<config::FieldId>> m_refusedField{};
    // Declared after everything its commands use, so it is gone before any of it.
    std::unique_ptr<CommandRunner> m_runner;

    bool m_outerSizeFitted = false;
};

}  // namespace app
