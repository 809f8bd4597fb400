// The window's language: which of the shipped catalogues it speaks, chosen from the system's
// interface languages or named on the command line, installed in the application.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>

namespace app {

// The translators of one language installed in the application while the object lives: the
// window's own catalogue (embedded in the program) and, when the system has it, Qt's own for
// its standard dialogs. English is the window's source language: it needs no catalogue, and a
// language without one leaves the window in English.
class WindowLanguage {
  public:
    // Goes through `locale.uiLanguages()` in order and takes the first that is English or has a
    // shipped catalogue (pl-PL finds "pl", de-AT finds "de"); with none of them, English. Needs
    // a QCoreApplication. The window's texts are set as it is built: make the window after this.
    explicit WindowLanguage(const QLocale& locale);
    ~WindowLanguage();
    WindowLanguage(const WindowLanguage&) = delete;
    WindowLanguage& operator=(const WindowLanguage&) = delete;

    // The language the window speaks: "en", or the code of the catalogue installed ("pl", "de").
    const QString& Language() const { return m_language; }

  private:
    std::unique_ptr<QTranslator> m_window;
    std::unique_ptr<QTranslator> m_qt;
    QString m_language = QStringLiteral("en");
};

// Whether `locale`'s language is English, the language the window is written in.
bool IsSourceLanguage(const QLocale& locale);

}  // namespace app
