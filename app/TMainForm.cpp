#include "TMainForm.h"

#include "CardDefinition.h"
#include "ErrorReport.h"
#include "MainMenuCaptions.h"
#include "THelpForm.h"
#include "TSetupSupporter.h"
#include "TTechForm.h"
#include "WindowFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindowStateChangeEvent>

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName("MainForm");
    setWindowTitle("Setup");

    UseWindowFont();

    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, Qt::white);
    client->setPalette(palette);
    setCentralWidget(client);

    CreateMenus();
    LoadCardDefinition(*this);
    BindPlanReading();
    CreateSupporter();
    CreatePlanMenus();
    OnActivate = [this](QObject* Sender) { FormActivate(Sender); };
    // Until a window manager has framed the window, the frame counts as nothing.
    // A new window opens on the primary screen: Qt's own guess for a window
    // not yet placed is the screen under its default geometry, the one at
    // the desktop's origin.
    setGeometry(RestoredFrame(QGuiApplication::primaryScreen()));
    restoreSettling_.setSingleShot(true);
    restoreSettling_.setInterval(250);
    connect(&restoreSettling_, &QTimer::timeout, this, &TMainForm::PlaceRestored);
    MainForm = this;
}

TMainForm::~TMainForm()
{
    // The one reference to the window must not outlive it.
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::UseWindowFont()
{
    // The window's font is "MS Sans Serif", 11 pixels high; where that family
    // is missing, the nearest sans-serif faces stand in for it.
    if (!QFontDatabase::hasFamily("MS Sans Serif"))
        QFont::insertSubstitutions("MS Sans Serif",
                                   {"Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans", "Sans Serif"});
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    setFont(font);
}

void TMainForm::CreateMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    // The menu bar speaks in the desktop's menu font, as its drop-down menus
    // do; the window font is for the controls.
    QFont menuFont = QApplication::font("QMenu");
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    bar->setFont(menuFont);

    File1 = bar->addMenu(FileMenuCaption());
    File1->setObjectName("File1");
    //: File menu entry, the last: ends the program. Its accelerator differs from the File menu's other entries'.
    Exit2 = File1->addAction(tr("&Exit"));
    Exit2->setObjectName("Exit2");
    connect(Exit2, &QAction::triggered, this, [this] { Exit2Click(Exit2); });

    Help1 = bar->addMenu(HelpMenuCaption());
    Help1->setObjectName("Help1");
    //: Help menu entry: shows the help window. Its accelerator differs from those of "Technical Support" and
    //: "About" in the Help menu.
    Howtousethisprogram1 = Help1->addAction(tr("H&ow to use this program"));
    Howtousethisprogram1->setObjectName("Howtousethisprogram1");
    //: Help menu entry: shows how to reach the card maker's technical support. Its accelerator differs from
    //: those of "How to use this program" and "About" in the Help menu.
    TechnicalSupport1 = Help1->addAction(tr("&Technical Support"));
    TechnicalSupport1->setObjectName("TechnicalSupport1");
    connect(Howtousethisprogram1, &QAction::triggered, this,
            [this] { Howtousethisprogram1Click(Howtousethisprogram1); });
    connect(TechnicalSupport1, &QAction::triggered, this, [this] { TechnicalSupport1Click(TechnicalSupport1); });
}

void TMainForm::CreateSupporter()
{
    SetSup = new TSetupSupporter(this);
    SetSup->setObjectName("SetSup");
    SetSup->SetCompanyName("Pelmora");
    SetSup->SetCardNameA("VX-2420");
    //: Stands for %2 in the technical support's "You can call us %2 for any of your product questions."; the
    //: number is the maker's in the United States, so from abroad with +1.
    SetSup->SetCallHow(tr("between 8 am and 5 pm Pacific Time at (800) 555-0142"));
    SetSup->SetMultiPort(true);
    SetSup->SetChannels(2);
    SetSup->SetChangeButtons(true);
}

bool TMainForm::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate && OnActivate) {
        // A copy: the handler may remove itself while it runs. Its errors go
        // to the standard error report, not through Qt's activation code.
        const TNotifyEvent handler = OnActivate;
        RunReported([this, &handler] { handler(this); });
    }
    return handled;
}

void TMainForm::FormActivate(QObject*)
{
    SetSup->SetupSupport();
    OnActivate = nullptr;
}

void TMainForm::Howtousethisprogram1Click(QObject*)
{
    if (QWidget* help = SetSup->HelpForm())
        help->setVisible(true);
}

void TMainForm::TechnicalSupport1Click(QObject*)
{
    if (QWidget* tech = SetSup->TechForm())
        tech->setVisible(true);
}

QRect TMainForm::RestoredFrame(const QScreen* Screen) const
{
    const QRect area = Screen->geometry();
    const QPoint topLeft(area.left() + (area.width() - RestoredSize.width()) / 2,
                         area.top() + (area.height() - RestoredSize.height()) / 2);
    return QRect(topLeft, RestoredSize);
}

void TMainForm::PlaceRestored()
{
    if (placingAttempts_ <= 0 || windowState() != Qt::WindowNoState)
        return;
    const QRect outer = RestoredFrame(screen());
    const QRect client = outer.marginsRemoved(WindowFrame(this));
    if (geometry() == client)
        return;
    --placingAttempts_;
    // Placed by its client area, worked out with the window manager's own
    // frame: Qt's frame-inclusive move would use what Qt last learnt about
    // the frame, which may still be nothing.
    setGeometry(client);
    restoreSettling_.start();
}

void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // First restored from maximised, the window gets its own outer size,
    // centred. Qt places a window by its client area, and the frame of the
    // restored window is known only once the window manager has framed it;
    // the manager may also put back its own idea of the size after the state
    // has changed. So the placement is checked at every move and resize until
    // things have been quiet for a moment. Later restores keep wherever the
    // user has put the window.
    if (!restoredPlaced_ && (change->oldState() & Qt::WindowMaximized) && windowState() == Qt::WindowNoState) {
        restoredPlaced_ = true;
        placingAttempts_ = 5;
        restoreSettling_.start();
        QTimer::singleShot(0, this, &TMainForm::PlaceRestored);
    }
}

void TMainForm::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    CheckRestoredPlace();
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    CheckRestoredPlace();
}

void TMainForm::CheckRestoredPlace()
{
    if (!restoreSettling_.isActive())
        return;
    restoreSettling_.start();
    QTimer::singleShot(0, this, &TMainForm::PlaceRestored);
}

void TMainForm::Exit2Click(QObject*)
{
    close();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // The program ends with its main window at once, whatever other windows
    // are open: exit() does not ask them to close, as quit() would.
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        QApplication::exit(0);
}
