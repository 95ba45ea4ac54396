/*
 * Reads the jumper plan's text from the command line, from its table and from a PDF, and drives
 * the windows that save and print it on the virtual desktop. The text helpers cut a plan down to
 * lines, cells or single-spaced words, forms that can be compared. The window helpers send input
 * through the session and poll for what should follow, since windows come up some time after a key
 * press. PrintFromPreview waits for the white page, then has LastToolButton find the button in
 * that same screenshot.
 */
#include "PlanFixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <limits>

QString PlanFromCommandLine(const QString& folder)
{
    const QString file = folder + "/command-line-plan.txt";
    const Command run = RunCommand(SETTINGS_PROGRAM, {"--plan", file});
    QFile text(file);
    if (run.status != 0 || !text.open(QIODevice::ReadOnly))
        return {};
    const QString plan = QString::fromUtf8(text.readAll());
    text.close();
    text.remove();
    return plan;
}

QStringList Undated(const QString& plan)
{
    QStringList lines = plan.split('\n');
    static const QRegularExpression made(R"(^Setup \S+, \d{4}-\d\d-\d\d \d\d:\d\d$)");
    lines.removeIf([](const QString& line) { return made.match(line).hasMatch(); });
    return lines;
}

QStringList PlanCells(const QString& plan)
{
    const QStringList lines = plan.split('\n');
    // indexOf takes a whole line.
    const qsizetype header = lines.indexOf(QRegularExpression("No\\.\\s+Group\\s+Setting\\s.*"));
    if (header < 0)
        return {};
    const QString& heads = lines[header];
    // Each cell runs from its heading to the next one: with headings at 5 and 20, it is mid(5,
    // 15). The huge last bound lets the last column reach the end of its line.
    const QList<qsizetype> columns = {heads.indexOf("Group"), heads.indexOf("Setting"), heads.indexOf("On the card"),
                                      heads.indexOf("What to do"), std::numeric_limits<int>::max()};
    QStringList cells;
    for (qsizetype row = header + 1; row < lines.size(); ++row) {
        for (qsizetype column = 0; column + 1 < columns.size(); ++column) {
            const QString cell = lines[row].mid(columns[column], columns[column + 1] - columns[column]).trimmed();
            // Blank cells are dropped, and a cell wrapped over two lines gives two entries.
            if (!cell.isEmpty())
                cells << cell;
        }
    }
    return cells;
}

QString Simplified(const QString& text)
{
    // The no-break space is named because \s does not match it by default.
    return QString(text).replace(QRegularExpression("[\\s\\x{00a0}]+"), " ").trimmed();
}

QString PdfText(const QString& fileName)
{
    return Simplified(RunCommand("pdftotext", {fileName, "-"}).out);
}

unsigned long OtherWindowTitled(DesktopSession& desktop, const QString& title, unsigned long other)
{
    unsigned long found = 0;
    DesktopSession::WaitFor([&] {
        for (unsigned long window : WindowsTitled(desktop, title)) {
            // When several other windows match, the last one listed wins.
            if (window != other)
                found = window;
        }
        return found != 0;
    });
    return found;
}

bool WaitUntilActive(DesktopSession& desktop, unsigned long window)
{
    return DesktopSession::WaitFor([&] { return desktop.ActiveWindow() == window; });
}

unsigned long PressPrint(DesktopSession& desktop, const SetupProgram& program, const QString& title)
{
    desktop.Activate(program.mainWindow);
    desktop.Key("ctrl+p");
    const unsigned long window = desktop.FindWindow(title);
    if (!window || !IsShown(desktop, program, window) || !WaitUntilActive(desktop, window))
        return 0;
    return window;
}

void EnterFileName(DesktopSession& desktop, unsigned long dialog, const QString& fileName)
{
    // On failure QVERIFY returns from this function only; the calling test goes on.
    QVERIFY(WaitUntilActive(desktop, dialog));
    desktop.Key("ctrl+a");
    desktop.Run("xdotool", {"type", "--delay", "15", fileName});
    desktop.Key("Return");
}

bool ShowsWarningSign(const QImage& shot, const QRect& box)
{
    int yellow = 0;
    for (int y = box.top(); y < box.top() + std::min(box.height(), 80); ++y) {
        for (int x = box.left(); x < box.left() + std::min(box.width(), 80); ++x) {
            const QColor colour = shot.pixelColor(x, y);
            // Pure yellow (255, 255, 0) counts, while white fails on its blue.
            yellow += colour.red() > 200 && colour.green() > 200 && colour.blue() < 80;
        }
    }
    return yellow >= 50;
}

bool StartsWith(const QString& fileName, const QByteArray& magic)
{
    QFile file(fileName);
    // A file shorter than the magic yields fewer bytes and so compares unequal.
    return file.open(QIODevice::ReadOnly) && file.read(magic.size()) == magic;
}

QPoint LastToolButton(const QImage& shot, const QRect& client)
{
    const int top = client.top() + 2, bottom = client.top() + 44;
    const int background = client.right() - 3;
    // Comparing within one row keeps a background that shades from top to bottom from counting as
    // a difference.
    auto differs = [&](int x, int y) { return shot.pixel(x, y) != shot.pixel(background, y); };
    for (int x = background - 1; x > client.left(); --x) {
        for (int y = top; y <= bottom; ++y) {
            if (!differs(x, y))
                continue;
            // The bounds start crossed over, so the first differing pixel sets both; the pixel at
            // (x, y) guarantees one.
            int first = bottom, last = top;
            for (int row = top; row <= bottom; ++row) {
                for (int column = x - 20; column <= x; ++column) {
                    if (differs(column, row)) {
                        first = std::min(first, row);
                        last = std::max(last, row);
                    }
                }
            }
            // Steps inside the button from its right edge: x = 500 with rows 110 to 130 gives
            // (490, 120).
            return QPoint(x - 10, (first + last) / 2);
        }
    }
    return {};
}

bool PrintFromPreview(DesktopSession& desktop, unsigned long preview, const QString& shotName, QString* error)
{
    const QRect client = desktop.ClientGeometry(preview);
    QImage shot;
    double white = 0;
    const bool paged = DesktopSession::WaitFor([&] {
        shot = desktop.Screenshot(shotName);
        white = Share(shot, client, qRgb(255, 255, 255));
        return white >= 0.2;
    });
    if (!paged) {
        *error = QString("%1 of the preview is white").arg(white);
        return false;
    }
    const QPoint print = LastToolButton(shot, client);
    if (print.isNull()) {
        *error = "no tool bar in the preview";
        return false;
    }
    desktop.Click(print);
    return true;
}
