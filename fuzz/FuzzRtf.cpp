// Any bytes read as RTF give a document, laid out at the help box's width:
// never a crash, a hang or unbounded memory (libFuzzer's -timeout and
// -rss_limit_mb watch the last two).

#include "RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdlib>

namespace {

// The help window's text box is 305 pixels wide; its frame and scroll bar
// leave the text about this much.
constexpr int HelpTextWidth = 285;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Text layout needs fonts, which need a GUI application.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication application(*argc, *argv);
    // The first layout loads the font database, which takes seconds; that
    // belongs to no input.
    QTextDocument document;
    ReadRtf(R"({\rtf1 Loading the fonts\par})", &document);
    document.setTextWidth(HelpTextWidth);
    document.documentLayout()->documentSize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString rtf = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument document;
    ReadRtf(rtf, &document);
    document.setTextWidth(HelpTextWidth);
    const QSizeF laidOut = document.documentLayout()->documentSize();
    if (!(laidOut.height() >= 0))
        std::abort();
    return 0;
}
