#include "THelpForm.h"

#include "Anchors.h"
#include "ButtonKeys.h"
#include "FormLayout.h"
#include "RtfReader.h"
#include "TBoardImage.h"
#include "WindowFrame.h"
#include "WindowHints.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {

constexpr QSize NewWindowSize(320, 240);
const QColor HelpBackground(0xDD, 0xDD, 0xDD);

} // namespace

THelpForm::THelpForm(QWidget* owner, const QString& document)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName("HelpForm");
    //: Title of the help window, which opens at the start.
    setWindowTitle(tr("Instructions for Settings utility"));
    KeepOutOfTaskbar(this);
    resize(NewWindowSize);
    CreateControls(document);
    SizeWindow();
}

void THelpForm::CreateControls(const QString& document)
{
    HelpLabel = new QLabel(tr("How to use this program"), this);
    HelpLabel->setObjectName("HelpLabel");
    HelpLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font = HelpLabel->font();
    font.setFamilies({"Verdana"});
    font.setPointSize(12);
    font.setBold(true);
    HelpLabel->setFont(font);

    HelpRich = new QTextEdit(this);
    HelpRich->setObjectName("HelpRich");
    HelpRich->setGeometry(0, 24, 305, 73);
    HelpRich->setReadOnly(true);
    HelpRich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = HelpRich->palette();
    palette.setColor(QPalette::Base, HelpBackground);
    HelpRich->setPalette(palette);
    ReadRtf(document, HelpRich->document());
    // The box's own cursor moved along with the text read in; the reader
    // starts at the top.
    HelpRich->moveCursor(QTextCursor::Start);

    //: Button of the help window: closes it, to start using the program (not a calibration's Start).
    StartButton = new QPushButton(tr("Start"), this);
    StartButton->setObjectName("StartButton");
    StartButton->setGeometry(0, 105, 173, 25);
    SetDefaultButton(StartButton);
    SetCancelButton(StartButton);
    setTabOrder(StartButton, HelpRich);
    StartButton->setFocus();
    connect(StartButton, &QPushButton::clicked, this, [this] { StartButtonClick(StartButton); });
}

void THelpForm::SizeWindow()
{
    resize(HelpRich->width(), height());
    AlignTop(HelpLabel);
    FitToControls(this);
    resize(width(), height() + 8);
    SetAnchors(HelpRich, akLeft | akTop | akRight | akBottom);
    StartButton->move((width() - StartButton->width()) / 2, StartButton->y());
    SetAnchors(StartButton, akBottom);
    // Scaled for the screen it will be centred on, the owner's.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    resize(ScaledClientSize(size(), screen->geometry().size()));
}

QSize THelpForm::ScaledClientSize(QSize client, QSize screen)
{
    const double k = std::max(1.0, std::min(screen.height() / 450.0, screen.width() / 800.0));
    // Halves round to the even neighbour, as everywhere in the program's arithmetic.
    return QSize(int(std::nearbyint(client.width() * k)), int(std::nearbyint(client.height() * k)));
}

void THelpForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        CentreOverOwner();
    }
}

void THelpForm::CentreOverOwner()
{
    QWidget* owner = parentWidget();
    if (!owner)
        return;
    // This window is not on the screen yet: the window manager tells which
    // frame it will get (or has given the owner, a window of the same kind),
    // and the window is placed once, by its frame.
    const QMargins frame = WindowFrame(this, owner);
    QRect outer(QPoint(0, 0), size().grownBy(frame));
    outer.moveCenter(OuterGeometry(owner).center());
    PlaceByFrame(this, outer, frame);
}

void THelpForm::StartButtonClick(QObject*)
{
    hide();
    if (!parentWidget())
        return;
    // The first board image among the controls of the owner's client area,
    // of a class derived from it as well, opens its first circle.
    for (QObject* control : ClientArea(parentWidget())->children()) {
        if (auto* board = qobject_cast<TBoardImage*>(control)) {
            board->BoardStart();
            return;
        }
    }
}
