// The window's language: the catalogue found for the first usable interface language.
#include "app/WindowLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>

// The catalogues compiled into the program (app/translations, ":/i18n"). Named outside any
// namespace: the resource's initializer is a global function, and calling it makes the linker
// keep the catalogues of this static library.
static void InitTranslationResources() {
    Q_INIT_RESOURCE(zeptu_translations);
}

namespace app {
namespace {

constexpr const char* kCatalogue = "zeptu-configurator";
constexpr const char* kCatalogueFolder = ":/i18n";

}  // namespace

bool IsSourceLanguage(const QLocale& locale) {
    return locale.language() == QLocale::English;
}

WindowLanguage::WindowLanguage(const QLocale& locale) {
    InitTranslationResources();
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        // "C" (LANG=C) and names Qt does not know are English as far as the window goes.
        if (language.language() == QLocale::C || IsSourceLanguage(language)) return;
        auto window = std::make_unique<QTranslator>();
        if (!window->load(language, kCatalogue, "_", kCatalogueFolder)) continue;
        QCoreApplication::installTranslator(window.get());
        m_window = std::move(window);
        m_language = QLocale(m_window->language()).name().section('_', 0, 0);
        // Qt's own texts (the file dialogs' buttons, the About Qt box) where the system has them.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(language, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            m_qt = std::move(qt);
        }
        return;
    }
}

WindowLanguage::~WindowLanguage() {
    if (m_qt) QCoreApplication::removeTranslator(m_qt.get());
    if (m_window) QCoreApplication::removeTranslator(m_window.get());
}

}  // namespace app
