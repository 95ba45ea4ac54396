#pragma once
// The program speaks English, the language of its sources, and the languages
// of its translations (translations/setup_<language>.ts, built into the
// program). It speaks the first of the user's languages, in the desktop's
// order (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them), that it
// knows; Qt's own texts (dialogs, buttons, the command line parser) come
// in the same language from Qt's translations, so that nothing is half
// translated.

#include <QList>
#include <QLocale>
#include <QStringList>

class QCoreApplication;
class QTranslator;

// The languages the program has translations of, besides English: "de", "fr".
QStringList TranslatedLanguages();

// `Text` of `Context` in the first of `Languages` that is English or
// translated: for what the program says before it has an application
// object, and so no translators installed.
QString TranslatedEarly(const char* Context, const char* Text,
                        const QStringList& Languages = QLocale::system().uiLanguages());

// Installs in `Application` the program's translation and Qt's for the first
// of `Languages` that is English or translated; none when English comes
// first or none is known. The translators belong to `Application`; deleting
// them takes them out again.
QList<QTranslator*> InstallTranslators(QCoreApplication& Application,
                                       const QStringList& Languages = QLocale::system().uiLanguages());
