#pragma once
// What the real-desktop tests of the jumper plan share: the plan's text as
// the command line writes it and as it is read back, and the program's
// plan windows (the file dialog, the print preview, the message boxes) as a
// user meets them.

#include "DesktopFixture.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

// The titles of the windows that save and print the plan.
inline const QString SaveTitle = "Save Jumper Plan As";
inline const QString PrintTitle = "Print Jumper Plan";

// The plan's text as `--plan` writes it with every group at its default, as
// the program starts; empty when that fails.
QString PlanFromCommandLine(const QString& folder);

// The plan's lines without the one that says when it was made (the minute
// may have turned between two plans).
QStringList Undated(const QString& plan);

// Every cell of the plan's table but the numbers: the groups' titles,
// settings, blocks and steps, read by the columns of the table's header.
QStringList PlanCells(const QString& plan);

// Text with every run of white space made one space, as PDF text comes out of
// pdftotext with its own line breaks; the no-break spaces of French
// typography may come out as spaces.
QString Simplified(const QString& text);

// The text of the PDF document `fileName` as pdftotext reads it, simplified.
QString PdfText(const QString& fileName);

// A window titled `title` other than `other`, waiting for it; 0 when none came.
unsigned long OtherWindowTitled(DesktopSession& desktop, const QString& title, unsigned long other);

// Whether `window` becomes the active window, waiting for it.
bool WaitUntilActive(DesktopSession& desktop, unsigned long window);

// Ctrl+P in the main window: the window titled `title` that it brings up,
// once shown and active; 0 when none came.
unsigned long PressPrint(DesktopSession& desktop, const SetupProgram& program, const QString& title);

// Types `fileName` into the active file dialog `dialog` (its name field has
// the focus) over what the field holds, and accepts it with Enter.
void EnterFileName(DesktopSession& desktop, unsigned long dialog, const QString& fileName);

// Whether the message box `box` in `shot` shows the warning's yellow
// triangle at the left of its text (a question shows a blue sign there).
bool ShowsWarningSign(const QImage& shot, const QRect& box);

// Whether the file `fileName` starts with the bytes `magic`.
bool StartsWith(const QString& fileName, const QByteArray& magic);

// The right end of the print preview's tool bar in `shot`, whose last button
// is the print action: the rightmost column of the tool bar's band in the
// client area `client` that differs from the bar's background, and the
// middle of what differs there; invalid when nothing does.
QPoint LastToolButton(const QImage& shot, const QRect& client);

// Clicks the print action of the print preview `preview` once it shows its
// white page (the screenshot is kept as `shotName`); false when the page or
// the tool bar never came, with the reason in `error`.
bool PrintFromPreview(DesktopSession& desktop, unsigned long preview, const QString& shotName, QString* error);
