#pragma once
// The program's texts and Qt's in one of the program's languages, as the
// program shows them, for tests that drive it in that language.

#include <QString>
#include <QTranslator>

class ProgramTexts
{
public:
    // `language` as the translations' files name it ("de", "fr").
    explicit ProgramTexts(const QString& language);
    bool Loaded() const { return loaded_; }
    // `n`: how many things a text with plural forms counts.
    QString Own(const char* context, const char* source, int n = -1) const
    {
        return own_.translate(context, source, nullptr, n);
    }
    QString Qt(const char* context, const char* source) const { return qt_.translate(context, source); }

private:
    QTranslator own_;
    QTranslator qt_;
    bool loaded_;
};

// The key of a caption's accelerator: "&Einstellungen" gives "e".
QString Accelerator(const QString& caption);
