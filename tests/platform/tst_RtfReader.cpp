/*
 * Feeds RTF strings to ReadRtf and checks what it leaves in a QTextDocument. The formatting tests
 * flatten the document into runs with Paragraphs, while the table in plainText_data, malformed
 * input included, goes through PlainText and compares bare characters. Later tests hold the reader
 * to its limits on font size, text length, font variants and layout passes, and the last one sends
 * text through RtfEscaped and back. Tests build their own documents and share just the constants,
 * so they can run in any order.
 */
#include "RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// One run of equally formatted text as the reader left it in the document.
struct Run {
    QString text;
    bool bold = false;
    // Stays 0 when the format sets no size, so a test expecting 12.0 proves that the reader wrote
    // the size itself.
    double points = 0;
    QColor colour; // invalid: the default text colour
    QString family;
};

// Gives one list of runs per text block, so an empty paragraph appears as an empty list and still
// counts in the indexes the tests use.
QList<QList<Run>> Paragraphs(const QTextDocument& document)
{
    QList<QList<Run>> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QList<Run> runs;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // An unset text colour is kept apart from a set one: without a foreground brush the
            // colour stays invalid instead of turning into the brush's default. Of the font
            // families the first counts, or an empty string if there is none.
            Run run{fragment.text(), format.fontWeight() == QFont::Bold, format.fontPointSize(),
                    format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor(),
                    format.fontFamilies().toStringList().value(0)};
            // The document may split a run; join neighbours that look alike.
            if (!runs.isEmpty() && runs.last().bold == run.bold && runs.last().points == run.points
                && runs.last().colour == run.colour && runs.last().family == run.family)
                runs.last().text += run.text;
            else
                runs.append(run);
        }
        paragraphs.append(runs);
    }
    return paragraphs;
}

// The document's characters as read, a paragraph's end as "\n": the plain
// text of the document would show a no-break space as a space.
QString PlainText(const QString& rtf)
{
    QTextDocument document;
    ReadRtf(rtf, &document);
    return document.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// The colour table starts without an empty entry, so \cf0 is a real colour here: 0 is grey, 1
// yellow and 2 blue. \fs counts half points, so \fs32 is 16 points. The outer group stays open;
// the text appended to it has to bring the closing brace.
const QString Header =
    R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}})"
    R"({\colortbl\red64\green64\blue64;\red255\green255\blue64;\red64\green64\blue255;}\viewkind4\uc1\pard\f0\fs32\cf0)"
    "\r\n";

// The three entries of Header's colour table, in its order.
const QColor Grey(64, 64, 64);
const QColor Yellow(255, 255, 64);
const QColor Blue(64, 64, 255);

} // namespace

class RtfReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void formattingOfTheHelpSubset()
    {
        QTextDocument document;
        ReadRtf(Header
                    + R"({\b Pelmora VX-2420}\par\par\fs24)"
                      "\r\n"
                      R"({\cf1\fs24\b Yellow circles} provide information.\par\par)"
                      "\r\n"
                      R"(the {\cf2 features} \emdash  and {\fs32\b Note:} done\par\par)"
                      "\r\n}",
                &document);
        const QList<QList<Run>> paragraphs = Paragraphs(document);
        QCOMPARE(document.toPlainText(), QString("Pelmora VX-2420\n\nYellow circles provide information.\n\n"
                                                 "the features \u2014 and Note: done\n\n"));
        // Six \par make seven blocks, since the last \par opens an empty one. Text therefore sits
        // at the even indexes 0, 2 and 4, with blank paragraphs between.
        QCOMPARE(paragraphs.size(), 7);

        const Run title = paragraphs[0].value(0);
        QCOMPARE(paragraphs[0].size(), 1);
        QCOMPARE(title.text, QString("Pelmora VX-2420"));
        QVERIFY(title.bold);
        QCOMPARE(title.points, 16.0);
        // The title names no colour of its own, so this comes from the \cf0 in Header.
        QCOMPARE(title.colour, Grey);
        QCOMPARE(title.family, QString("Verdana"));

        QCOMPARE(paragraphs[2].size(), 2);
        QCOMPARE(paragraphs[2][0].text, QString("Yellow circles"));
        QVERIFY(paragraphs[2][0].bold);
        QCOMPARE(paragraphs[2][0].colour, Yellow);
        QCOMPARE(paragraphs[2][0].points, 12.0);
        QCOMPARE(paragraphs[2][1].text, QString(" provide information."));
        QVERIFY(!paragraphs[2][1].bold);
        QCOMPARE(paragraphs[2][1].colour, Grey);
        // The group's formatting ended with its brace; 12 points come from the \fs24 after the
        // title, outside any inner group.
        QCOMPARE(paragraphs[2][1].points, 12.0);

        const QList<Run>& body = paragraphs[4];
        // The runs are "the ", "features", the dash with its neighbours, "Note:" and " done".
        QCOMPARE(body.size(), 5);
        QCOMPARE(body[1].text, QString("features"));
        QCOMPARE(body[1].colour, Blue);
        QVERIFY(!body[1].bold);
        // One space after \emdash ends the control word; the second one is text.
        QCOMPARE(body[2].text, QString(" \u2014 and "));
        QCOMPARE(body[3].text, QString("Note:"));
        QVERIFY(body[3].bold);
        QCOMPARE(body[3].points, 16.0);
        QCOMPARE(body[4].points, 12.0);
        QVERIFY(!body[4].bold);
    }

    void boldOffAndDefaults()
    {
        QTextDocument document;
        // \b0 is followed by two spaces: the first ends the control word, the second is text,
        // which gives " off ". \fs without a number goes back to the default of 12 points, not to
        // the 10 points before it.
        ReadRtf(R"({\rtf1 plain \b bold\b0  off \fs20 small\fs  normal})", &document);
        const QList<Run> runs = Paragraphs(document).value(0);
        QCOMPARE(runs.size(), 5);
        QCOMPARE(runs[0].text, QString("plain "));
        QVERIFY(!runs[0].bold);
        QCOMPARE(runs[0].points, 12.0);
        QVERIFY(!runs[0].colour.isValid());
        QCOMPARE(runs[1].text, QString("bold"));
        QVERIFY(runs[1].bold);
        QCOMPARE(runs[2].text, QString(" off "));
        QVERIFY(!runs[2].bold);
        QCOMPARE(runs[3].text, QString("small"));
        QCOMPARE(runs[3].points, 10.0);
        QCOMPARE(runs[4].text, QString(" normal"));
        QCOMPARE(runs[4].points, 12.0);
    }

    void coloursOutsideTheTableAndAutoEntries()
    {
        QTextDocument document;
        // The table opens with a semicolon, so entry 0 is empty and means the default colour, and
        // red is entry 1. The \cf1 right before the huge number shows that a number outside the
        // table resets the colour; if it were ignored, "huge" would come out red.
        ReadRtf(R"({\rtf1{\colortbl;\red255\green0\blue0;}\cf1 red\cf0  auto\cf7  none\cf1\cf99999999999  huge})",
                &document);
        const QList<Run> runs = Paragraphs(document).value(0);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[0].text, QString("red"));
        QCOMPARE(runs[0].colour, QColor(255, 0, 0));
        // Entry 0, entry 7 and the huge number all end in the same unset colour, so Paragraphs
        // joins the three texts into one run.
        QCOMPARE(runs[1].text, QString(" auto none huge"));
        QVERIFY(!runs[1].colour.isValid());
    }

    void plainText_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QString>("text");

        // clang-format off
        QTest::newRow("empty") << "" << "";
        QTest::newRow("paragraphs") << R"({\rtf1 a\par b\par})" << "a\nb\n";
        QTest::newRow("line breaks in the source are not text") << "{\\rtf1 a\r\nb\rc\nd}" << "abcd";
        QTest::newRow("escaped characters") << R"({\rtf1 \\\{\}})" << "\\{}";
        QTest::newRow("unknown control words") << R"({\rtf1\foo12 a\bar-3 b\baz c})" << "abc";
        QTest::newRow("unknown destination") << R"({\rtf1 a{\*\generator Writer 1.0;}b})" << "ab";
        QTest::newRow("nested unknown destination") << R"({\rtf1 a{\*\x{\y text}{more}}b})" << "ab";
        QTest::newRow("font table is not text") << R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier;}}\f1 x})" << "x";
        QTest::newRow("unicode with one fallback") << R"({\rtf1\uc1\u8212?x})" << "\u2014x";
        // Each \'97 counts as one fallback character, though it takes four characters in the
        // source.
        QTest::newRow("unicode with two fallbacks") << R"({\rtf1\uc2\u8212\'97\'97x})" << "\u2014x";
        // The space ends the control word and is no text; with a fallback count of 0 nothing else
        // is skipped.
        QTest::newRow("unicode without fallback") << R"({\rtf1\uc0\u8212 x})" << "\u2014x";
        // The parameter is a signed 16-bit number: -3913 + 65536 = 61623, which is F0B7 in
        // hexadecimal.
        QTest::newRow("negative unicode") << R"({\rtf1\u-3913?})" << "\uF0B7";
        // Three fallback characters are due, but the closing brace cancels the rest, so "ab"
        // survives.
        QTest::newRow("fallback ends with its group") << R"({\rtf1\uc3{\u8212}ab})" << "\u2014ab";
        QTest::newRow("code page 1252") << R"({\rtf1 caf\'e9 \'97 \'80})" << "caf\u00e9 \u2014 \u20ac";
        // 9F is the last code where the two tables differ and A0 the first after it where they
        // agree, so the row covers both sides of that border.
        QTest::newRow("code page 1252 where it meets Latin-1") << R"({\rtf1 \'9f\'a0x})" << "\u0178\u00a0x";

        // Malformed input: read what makes sense, never crash, never hang.
        QTest::newRow("surplus closing braces") << R"({\rtf1 a}}}b)" << "ab";
        QTest::newRow("unclosed groups") << R"({\rtf1 {\b bold{{)" << "bold";
        QTest::newRow("lone backslash at the end") << "{\\rtf1 abc\\" << "abc";
        QTest::newRow("truncated control word") << R"({\rtf1 abc\fs)" << "abc";
        QTest::newRow("truncated parameter") << R"({\rtf1 abc\fs-)" << "abc";
        // An escape cut off after one digit drops that digit too, whereas in the next row the two
        // characters that are no hex digits stay as text.
        QTest::newRow("truncated hex escape") << R"({\rtf1 a\'4)" << "a";
        QTest::newRow("bad hex escape") << R"({\rtf1 a\'zzb})" << "azzb";
        QTest::newRow("huge size") << R"({\rtf1\fs999999999999999999999 big})" << "big";
        // A number too large for a character becomes the replacement character, and its fallback
        // "?" is still skipped.
        QTest::newRow("huge unicode") << R"({\rtf1\u99999999999999?x})" << "\uFFFDx";
        QTest::newRow("huge fallback count") << R"({\rtf1\uc99999999999\u65 skipped}after)" << "Aafter";
        QTest::newRow("huge font number") << R"({\rtf1\f99999999999 x})" << "x";
        QTest::newRow("truncated font table") << R"({\rtf1{\fonttbl{\f0 Ver)" << "";
        QTest::newRow("truncated colour table") << R"({\rtf1{\colortbl\red300\green)" << "";
        QTest::newRow("control word of letters only") << QString("{\\rtf1 ") + QString(10000, 'x').prepend('\\') + " y}" << "y";
        // Groups this deep would exhaust the call stack if each took a recursive call. The "y"
        // shows that reading goes on normally once the braces are closed again.
        QTest::newRow("deep nesting")
            << QString(200000, '{') + "x" + QString(200000, '}') + "y" << "xy";
        QTest::newRow("deep nesting never closed") << QString(200000, '{') + "x" << "x";
        // clang-format on
    }

    void plainText()
    {
        QFETCH(QString, rtf);
        QFETCH(QString, text);
        QCOMPARE(PlainText(rtf), text);
    }

    void deepNestingKeepsFormattingOfTheDeepestTrackedGroup()
    {
        QTextDocument document;
        // Bold is set before the braces open, so "deep" must inherit it through all 100,000
        // levels. After as many closing braces the first group is current again, and \b0 there has
        // to take effect.
        ReadRtf(R"({\rtf1\b )" + QString(100000, '{') + "deep" + QString(100000, '}') + R"(\b0 after})", &document);
        const QList<Run> runs = Paragraphs(document).value(0);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[0].text, QString("deep"));
        QVERIFY(runs[0].bold);
        QCOMPARE(runs[1].text, QString("after"));
        QVERIFY(!runs[1].bold);
    }

    // Every insertion outside an edit block lays the document out again,
    // which made reading quadratic in the formatting changes.
    void readingLaysTheDocumentOutOnce()
    {
        QTextDocument document;
        document.setTextWidth(285);
        // Creates the layout before reading, so that the changes made by ReadRtf reach a layout as
        // they would in a document on display.
        document.documentLayout();
        int changes = 0;
        connect(&document, &QTextDocument::contentsChange, this, [&] { ++changes; });
        ReadRtf(R"({\rtf1 \b x\b0 y\par})", &document);
        // The yardstick: how many change signals a read with a single formatting change sends. The
        // long text below must send exactly as many, whatever that number is.
        const int changesOfOneChange = changes;

        changes = 0;
        QString rtf = R"({\rtf1 )";
        for (int i = 0; i < 16384; ++i)
            rtf += R"(\b x\b0 y)";
        ReadRtf(rtf + R"(\par})", &document);
        QCOMPARE(changes, changesOfOneChange);
        // 32,768 letters, the paragraph end from \par and the end of the last, empty block.
        QCOMPARE(document.characterCount(), 2 * 16384 + 2);
        const QList<Run> runs = Paragraphs(document).value(0);
        QCOMPARE(runs.size(), 2 * 16384);
        QCOMPARE(runs[0].text, QString("x"));
        QVERIFY(runs[0].bold);
        QCOMPARE(runs[1].text, QString("y"));
        QVERIFY(!runs[1].bold);
    }

    // Up to 144 points; a larger size leaves the size as it was.
    void fontSizesAreBounded()
    {
        QTextDocument document;
        // \fs289 and \fs32767 are ignored, so "b" and "c" join "a" at 144 points. At the lower end
        // \fs1 is accepted as half a point, while \fs0 is ignored and leaves "e" at that size.
        ReadRtf(R"({\rtf1\fs288 a\fs289 b\fs32767 c\fs1 d\fs0 e})", &document);
        const QList<Run> runs = Paragraphs(document).value(0);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[0].text, QString("abc"));
        QCOMPARE(runs[0].points, 144.0);
        QCOMPARE(runs[1].text, QString("de"));
        QCOMPARE(runs[1].points, 0.5);
    }

    // \fs32767 with a few hundred paragraphs made a document taller than
    // Qt's layout handles; it stalled there.
    void hugeFontSizesWithManyParagraphsLayOut_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<double>("points");
        // clang-format off
        QTest::newRow("beyond the bound") << R"(\fs32767)" << 12.0;
        QTest::newRow("at the bound") << R"(\fs288)" << 144.0;
        // clang-format on
    }

    void hugeFontSizesWithManyParagraphsLayOut()
    {
        QFETCH(QString, size);
        QFETCH(double, points);
        // The space ends the control word; without it the size would run into the first
        // "Paragraph" as part of its name.
        QString rtf = "{\\rtf1" + size + " ";
        for (int i = 0; i < 400; ++i)
            rtf += R"(Paragraph\par )";
        QTextDocument document;
        ReadRtf(rtf + "}", &document);
        // An ignored size leaves the default, which is why the row with \fs32767 expects 12
        // points.
        QCOMPARE(Paragraphs(document).value(0).value(0).points, points);
        document.setTextWidth(285);
        const QSizeF laidOut = document.documentLayout()->documentSize();
        // A floor, not the exact height: 400 paragraphs at 144 points must reach at least 57,600.
        // A height that overflowed or stopped growing would fall below it.
        QVERIFY(laidOut.height() >= 400 * points);
        QCOMPARE(document.blockCount(), 401);
    }

    // Text beyond 65,536 characters (paragraph ends included) is dropped.
    void documentSizeIsBounded_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("characters") << "x" << "x";
        QTest::newRow("paragraphs") << R"(\par )" << "\n";
        QTest::newRow("escaped characters") << R"(\'e9)" << "\u00e9";
        // Each unit yields two dashes, one by name and one by number, and its "?" is skipped. The
        // bound is thus met after 32,768 units, through both ways of inserting a character.
        QTest::newRow("dashes and Unicode") << R"(\emdash\u8212?)" << "\u2014";
        // clang-format on
    }

    void documentSizeIsBounded()
    {
        QFETCH(QString, unit);
        QFETCH(QString, text);
        QTextDocument document;
        ReadRtf("{\\rtf1 " + unit.repeated(100000) + "}", &document);
        QCOMPARE(document.characterCount(), 65536 + 1); // and the closing paragraph end
        QCOMPARE(document.toPlainText(), text.repeated(65536));

        // The bound is the document's: formatting and skipped text take no room.
        ReadRtf("{\\rtf1 " + QString("{\\b\\fs30\\cf2{\\*\\x skipped}}").repeated(100000) + "end}", &document);
        QCOMPARE(document.toPlainText(), QString("end"));
    }

    // Each font variant is a font the layout loads: up to 16 of them; text
    // in a further one takes the default font at 12 points.
    void fontVariantsAreBounded()
    {
        QString rtf = R"({\rtf1{\fonttbl{\f0 Liberation Sans;}{\f1 DejaVu Serif;}})";
        for (int i = 0; i < 24; ++i)
            rtf += QString(R"(\f%1\b%2\fs%3 (%4))").arg(i % 2).arg(i % 3 == 0).arg(10 + 2 * i).arg(i);
        QTextDocument document;
        ReadRtf(rtf + "}", &document);
        const QList<Run> runs = Paragraphs(document).value(0);
        // Sixteen runs with a variant of their own, plus one that gathers the remaining eight
        // pieces.
        QCOMPARE(runs.size(), 17);
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(runs[i].text, QString("(%1)").arg(i));
            QCOMPARE(runs[i].points, 5.0 + i);
            QCOMPARE(runs[i].bold, i % 3 == 0);
            QCOMPARE(runs[i].family, i % 2 == 1 ? QString("DejaVu Serif") : QString("Liberation Sans"));
        }
        // The rest in one run of the default font.
        QCOMPARE(runs[16].text, QString("(16)(17)(18)(19)(20)(21)(22)(23)"));
        QCOMPARE(runs[16].points, 12.0);
        QVERIFY(!runs[16].bold);
        // Odd pieces such as (17) asked for \f1, and (18) for bold; past the bound both requests
        // are dropped along with the size.
        QCOMPARE(runs[16].family, QString("Liberation Sans"));
    }

    // A character that no installed font has made the layout search every
    // font, for every variant and script anew: seconds for a short text.
    void charactersAreNotTakenFromOtherFonts()
    {
        QTextDocument document;
        // Two variants, plain and bold at 20 points, so the check below covers a format made
        // inside a group as well as the starting one.
        ReadRtf(R"({\rtf1 x{\b\fs40 \u1941?}})", &document);
        for (auto it = document.begin().begin(); !it.atEnd(); ++it)
            QCOMPARE(it.fragment().charFormat().fontStyleStrategy(), QFont::NoFontMerging);
    }

    void readingReplacesTheContent()
    {
        QTextDocument document;
        document.setPlainText("old text");
        ReadRtf(R"({\rtf1 new})", &document);
        QCOMPARE(document.toPlainText(), QString("new"));
    }

    // Plain text written with RtfEscaped reads back as it was: letters beyond
    // ASCII (the translations' é, ü, ß, œ), the em dash the reader knows by
    // name, a character beyond 32767 and the reader's own special characters.
    void escapedTextReadsBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("French") << QString::fromUtf8("Mode d’emploi : réglé à côté");
        QTest::newRow("German") << QString::fromUtf8("Größe über Maß, Steckbrücke");
        QTest::newRow("ligature") << QString::fromUtf8("nœud, Œuvre");
        QTest::newRow("em dash") << QString::fromUtf8("group — the port");
        // U+4E2D is 20013 and fits a signed 16-bit parameter as it is; U+FFFD is 65533, which such
        // a parameter carries as -3.
        QTest::newRow("beyond 32767") << QString::fromUtf8("\u4e2d\ufffd");
        // The braces and backslashes must come back as characters; read as RTF they would turn
        // into bold text and a paragraph end.
        QTest::newRow("RTF's own characters") << QString("{\\b not bold} \\par");
    }

    void escapedTextReadsBack()
    {
        QFETCH(QString, text);
        QTextDocument document;
        ReadRtf(R"({\rtf1\ansi\ansicpg1252\uc1 )" + RtfEscaped(text) + "}", &document);
        // toPlainText turns a no-break space into an ordinary one, so a row containing one would
        // not compare equal here; such text needs the comparison PlainText makes.
        QCOMPARE(document.toPlainText(), text);
    }
};

QTEST_MAIN(RtfReaderTest)
#include "tst_RtfReader.moc"
