/*
 * Loads the program's and Qt's translations for one language, and takes a caption's accelerator
 * key in lower case.
 */
#include "TextsFixture.h"

#include <QLibraryInfo>

ProgramTexts::ProgramTexts(const QString& language)
    : loaded_(own_.load("setup_" + language, SETUP_TRANSLATIONS)
              && qt_.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
{
}

QString Accelerator(const QString& caption)
{
    return caption.mid(caption.indexOf('&') + 1, 1).toLower();
}
