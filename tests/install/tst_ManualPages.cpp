// The manual pages the package installs, rendered by man as a reader sees
// them: each renders without a warning, has its sections under headings of
// its own language, and lists every option the English page lists; man
// finds the page of the reader's language where the install puts them.

#include "Commands.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Rendering {
    QString text;
    QString warnings;
};

// A fixed width keeps the option lines as the reader's terminal shows them.
Rendering Render(const QString& page)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LANG", "C.UTF-8");
    environment.remove("LC_ALL");
    environment.insert("MANWIDTH", "80");
    const Command man = RunCommand("man", {"--warnings", "--local-file", page}, {.environment = environment});
    return {man.status == 0 ? man.out : QString(), man.err};
}

QStringList Headings(const QString& rendering)
{
    QStringList headings;
    static const QRegularExpression heading("^([^\\s].*)$", QRegularExpression::MultilineOption);
    for (auto match = heading.globalMatch(rendering); match.hasNext();)
        headings << match.next().captured(1).trimmed();
    return headings;
}

// The options a page names at the head of its tagged paragraphs ("-h, --help").
QSet<QString> Options(const QString& rendering)
{
    QSet<QString> options;
    static const QRegularExpression tag("^ {7}(-[^\\n]*)$", QRegularExpression::MultilineOption);
    static const QRegularExpression option("--?[a-z]+");
    for (auto line = tag.globalMatch(rendering); line.hasNext();)
        for (auto match = option.globalMatch(line.next().captured(1)); match.hasNext();)
            options << match.next().captured();
    return options;
}

} // namespace

class ManualPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void rendersInItsLanguageWithEveryOption_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("en") << QString(MANUAL_PAGE)
                            << QStringList{"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "ENVIRONMENT", "EXIT STATUS"};
        QTest::newRow("de") << QString(TRANSLATED_MANUAL_PAGES "/de/" MANUAL_PAGE_NAME)
                            << QStringList{"BEZEICHNUNG", "ÜBERSICHT",          "BESCHREIBUNG",
                                           "OPTIONEN",    "UMGEBUNGSVARIABLEN", "EXIT-STATUS"};
        QTest::newRow("fr") << QString(TRANSLATED_MANUAL_PAGES "/fr/" MANUAL_PAGE_NAME)
                            << QStringList{"NOM",     "SYNOPSIS",      "DESCRIPTION",
                                           "OPTIONS", "ENVIRONNEMENT", "CODE DE RETOUR"};
    }

    void rendersInItsLanguageWithEveryOption()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, headings);
        const Rendering english = Render(MANUAL_PAGE);
        const QSet<QString> options = Options(english.text);
        for (const char* option : {"--help", "--version", "--plan", "--set"})
            QVERIFY2(options.contains(option), qPrintable(english.text));

        const Rendering rendering = Render(page);
        QVERIFY2(!rendering.text.isEmpty(), qPrintable(rendering.warnings));
        QVERIFY2(rendering.warnings.isEmpty(), qPrintable(rendering.warnings));
        const QStringList found = Headings(rendering.text);
        for (const QString& heading : headings)
            QVERIFY2(found.contains(heading), qPrintable(heading + " not in: " + found.join(" | ")));
        const QSet<QString> missing = options - Options(rendering.text);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringList(missing.begin(), missing.end()).join(' ')));
    }

    void manFindsThePageOfTheReadersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("heading");
        QTest::newRow("de") << "de"
                            << "BEZEICHNUNG";
        QTest::newRow("fr") << "fr"
                            << "NOM";
        QTest::newRow("en") << "en"
                            << "NAME";
    }

    // Installed as the package installs it, `man -L <language>` shows the
    // page in that language.
    void manFindsThePageOfTheReadersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, heading);
        QTemporaryDir prefix;
        const Command install = RunCommand(CMAKE_COMMAND, {"--install", BUILD_DIR, "--prefix", prefix.path()});
        QVERIFY2(install.status == 0, qPrintable(install.err));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("MANPATH", prefix.filePath("share/man"));
        environment.insert("MANWIDTH", "80");
        const Command man = RunCommand("man", {"-L", language, SETUP_PROGRAM_NAME}, {.environment = environment});
        QVERIFY2(man.status == 0, qPrintable(man.err));
        QCOMPARE(Headings(man.out).value(1), heading);
    }
};

QTEST_MAIN(ManualPagesTest)
#include "tst_ManualPages.moc"
