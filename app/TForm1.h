// The main window (unit Unit1): five pages of fields, the status log Memo1, ProgressBar1, the
// menu bar, and the three menu commands that string the core together.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "commands/Commands.h"
#include "config/Clock.h"
#include "config/FormFields.h"
#include "device/HidBackend.h"
#include "ports/Dialogs.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QTabWidget;

namespace app {

class QtDialogs;
class QtProgressIndicator;
class QtStatusLog;

class TForm1 final : public QMainWindow {
    Q_OBJECT

  public:
    // The window's outer size (frame included) and the screen position of its top-left corner.
    static constexpr int kOuterWidth = 547;
    static constexpr int kOuterHeight = 443;
    static constexpr int kLeft = 757;
    static constexpr int kTop = 164;

    // Builds every control with its default, selects the first item of both combo boxes and
    // fills the date and time fields from `clock` (UTC). `clock` and `backend` must outlive the
    // window. `dialogs` shows every box and the file dialog; null means Qt's own boxes over
    // this window (then owned by the window).
    TForm1(const config::Clock& clock, device::HidBackend& backend,
           ports::Dialogs* dialogs = nullptr);
    ~TForm1() override;

    // The value snapshot of Edit1..Edit45, ComboBox1/2 and CheckBox1. A combo box whose text
    // names none of its items gives -1.
    config::FormFields TakeFormFields() const;
    // Shows `fields` in the controls: every edit's whole text (typing limits do not cut it),
    // each combo's item (-1 or an index naming no item clears the selection) and CheckBox1.
    void ApplyFormFields(const config::FormFields& fields);

    // Writes the clock's current UTC year, month, day, hour and minute into Edit13..Edit17,
    // plain decimal without leading zeros, whatever their enabled state.
    void FillCurrentDateTime();

    // True while one of the three commands runs.
    bool CommandRunning() const { return m_commandRunning; }

  public slots:
    // The three menu commands: each runs its command of the command layer (commands/) with the
    // window closed to input; a read shows the fields it read.
    void Writetodevice1Click();
    void Readfromdevice1Click();
    void Upgradefirmware1Click();
    // Disables Edit13..Edit17 while CheckBox1 is checked, enables them otherwise; texts stay.
    void CheckBox1Click();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* Edit(int number) const { return m_edits.at(static_cast<std::size_t>(number - 1)); }

    void BuildMenu();
    void BuildDeviceSetupPage(QWidget& page);
    void BuildDateTimePage(QWidget& page);
    void BuildWeatherUndergroundPage(QWidget& page);
    void BuildAprsPage(QWidget& page);
    void BuildOtherPage(QWidget& page);
    void SetTabOrder();
    QLineEdit* AddEdit(QWidget& page, int number, int left, int top, int width, int maxLength,
                       const QString& text);
    QLabel* AddLabel(QWidget& page, const QString& caption, int left, int rowTop, QWidget* buddy);
    void AddAddressRow(QWidget& page, const QString& caption, int labelLeft, int rowTop,
                       int firstEdit, int firstLeft, int maxLength,
                       const std::array<QString, 4>& texts);

    // Runs one command with the window closed to input; refuses to start while one runs.
    // Closes the device afterwards whatever happened, and shows an escaping exception in the
    // standard error display.
    void RunCommand(const std::function<void(const commands::CommandContext&)>& command);
    void SetInputBlocked(bool blocked);
    void FitOuterSize();
    void PlaceProgressBar();

    const config::Clock& m_clock;
    device::HidBackend& m_backend;

    QTabWidget* m_pageControl1 = nullptr;
    QPlainTextEdit* m_memo1 = nullptr;
    QProgressBar* m_progressBar1 = nullptr;
    QComboBox* m_comboBox1 = nullptr;
    QComboBox* m_comboBox2 = nullptr;
    QCheckBox* m_checkBox1 = nullptr;
    std::array<QLineEdit*, config::FormFields::kEditCount> m_edits{};
    QMenu* m_configuration1 = nullptr;
    QMenu* m_firmware1 = nullptr;
    QAction* m_writetodevice1 = nullptr;
    QAction* m_readfromdevice1 = nullptr;
    QAction* m_upgradefirmware1 = nullptr;

    std::unique_ptr<QtDialogs> m_ownDialogs;
    ports::Dialogs* m_dialogs = nullptr;
    std::unique_ptr<QtStatusLog> m_log;
    std::unique_ptr<QtProgressIndicator> m_progress;

    bool m_commandRunning = false;
    bool m_closePending = false;
    bool m_outerSizeFitted = false;
};

}  // namespace app
