// Helpers for the window tests: a fixed clock, a dialogs port that records every box and can act
// while a box is "shown", menu items triggered as the menu does, and readers for the window's
// controls by their names.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/TForm1.h"
#include "config/Clock.h"
#include "config/ConfigFields.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/RecordingFileChooser.h"

namespace config {

// Failures name the fields instead of dumping bytes.
inline void PrintTo(const FormFields& fields, std::ostream* out) {
    *out << '{';
    for (const FieldId id : kItemFields) *out << FieldName(id) << '=' << fields.Item(id) << ' ';
    *out << "UsePcClock=" << fields.usePcClock;
    for (const FieldId id : kTextFields) {
        *out << ' ' << FieldName(id) << "=\"" << fields.Text(id) << '"';
    }
    *out << '}';
}

}  // namespace config

namespace ports {

inline void PrintTo(const SaveChoice& choice, std::ostream* out) {
    *out << '{' << choice.path
         << (choice.kind == config::ConfigurationKind::Image ? ", image}" : ", JSON}");
}

}  // namespace ports

namespace apptest {

using FixedClock = testsupport::FixedClock;

// Records into `record` and then runs `whileShown` (if set), the moment a real box would be
// on screen with the command waiting for it.
class HookedDialogs final : public ports::Dialogs {
  public:
    void InformationBox(std::string_view text, std::string_view caption) override {
        record.InformationBox(text, caption);
        Hook();
    }
    void PlainBox(std::string_view text) override {
        record.PlainBox(text);
        Hook();
    }
    void ErrorBox(std::string_view text) override {
        record.ErrorBox(text);
        Hook();
    }
    std::optional<std::string> OpenFileDialog() override {
        auto choice = record.OpenFileDialog();
        Hook();
        return choice;
    }

    testsupport::RecordingDialogs record;
    std::function<void()> whileShown;

  private:
    void Hook() {
        if (whileShown) whileShown();
    }
};

// Triggers the menu item `name` as the menu does and handles the queued call it makes.
inline void Trigger(QWidget& form, const QString& name) {
    QAction* item = form.findChild<QAction*>(name);
    ASSERT_NE(item, nullptr) << "no item " << name.toStdString();
    item->trigger();
    QApplication::processEvents();
}

// Runs one menu command to its end: calls `handler` on `form` (which starts the command on the
// worker thread), then handles the window's events until the command has ended.
inline void RunToEnd(app::TForm1& form, void (app::TForm1::*handler)()) {
    (form.*handler)();
    EXPECT_TRUE(QTest::qWaitFor([&form] { return !form.CommandRunning(); }, 120000))
        << "the command did not end";
}

template <typename T>
T* Control(const QWidget& form, const QString& name) {
    T* control = form.findChild<T*>(name);
    if (control == nullptr) ADD_FAILURE() << "no control " << name.toStdString();
    return control;
}

inline QLineEdit* EditControl(const QWidget& form, int number) {
    return Control<QLineEdit>(form, QString("Edit%1").arg(number));
}

// The lines of Memo1 after its empty first line (which must be there and stay empty).
inline std::vector<std::string> LogLines(const QWidget& form) {
    const QStringList all = Control<QPlainTextEdit>(form, "Memo1")->toPlainText().split('\n');
    EXPECT_FALSE(all.isEmpty());
    EXPECT_EQ(all.value(0).toStdString(), "");
    std::vector<std::string> lines;
    for (qsizetype i = 1; i < all.size(); ++i) lines.push_back(all[i].toStdString());
    return lines;
}

}  // namespace apptest
