#include "Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Where the build puts the program's translations among its resources.
const QString OwnTranslations = QStringLiteral(":/i18n");

// "de" of "de-DE", "de_DE.UTF-8" or "de".
QString LanguageOf(const QString& Name)
{
    return QLocale(Name).name().section('_', 0, 0);
}

QTranslator* Load(QCoreApplication& Application, const QString& Name, const QString& Folder)
{
    auto* translator = new QTranslator(&Application);
    if (translator->load(Name, Folder)) {
        QCoreApplication::installTranslator(translator);
        return translator;
    }
    delete translator;
    return nullptr;
}

// The first of `Languages` that is English or translated ("de"); empty for
// English or when none is known.
QString ChosenLanguage(const QStringList& Languages)
{
    const QStringList translated = TranslatedLanguages();
    for (const QString& name : Languages) {
        const QString language = LanguageOf(name);
        // English is the program's own language: a later language in the
        // list must not replace it.
        if (language == "en")
            return {};
        if (translated.contains(language))
            return language;
    }
    return {};
}

} // namespace

QStringList TranslatedLanguages()
{
    QStringList languages;
    for (const QString& file : QDir(OwnTranslations).entryList({"setup_*.qm"}, QDir::Files, QDir::Name))
        languages << file.section('_', 1).section('.', 0, 0);
    return languages;
}

QString TranslatedEarly(const char* Context, const char* Text, const QStringList& Languages)
{
    const QString language = ChosenLanguage(Languages);
    QTranslator translator;
    if (!language.isEmpty() && translator.load("setup_" + language, OwnTranslations)) {
        const QString translated = translator.translate(Context, Text);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(Text);
}

QList<QTranslator*> InstallTranslators(QCoreApplication& Application, const QStringList& Languages)
{
    const QString language = ChosenLanguage(Languages);
    if (language.isEmpty())
        return {};
    QList<QTranslator*> installed;
    if (QTranslator* own = Load(Application, "setup_" + language, OwnTranslations))
        installed << own;
    if (QTranslator* qt = Load(Application, "qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installed << qt;
    return installed;
}
