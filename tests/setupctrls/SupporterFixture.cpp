/*
 * Builds the main window that the supporter tests run in: menus first, then a supporter with the
 * window as its parent, set to two channels and to changing the run buttons.
 */
#include "SupporterFixture.h"

#include <QMenu>
#include <QMenuBar>

SupporterFixture::SupporterFixture(const QString& fileCaption)
{
    resize(831, 645);
    setCentralWidget(new QWidget(this));
    File = menuBar()->addMenu(fileCaption);
    File->addAction("&Exit");
    menuBar()->addMenu("&Help");

    Supporter = new TSetupSupporter(this);
    Supporter->setObjectName("SetSup");
    Supporter->SetCompanyName("Pelmora");
    Supporter->SetCardNameA("VX-2420");
    Supporter->SetCallHow("between 8 am and 5 pm Pacific Time at (800) 555-0142");
    Supporter->SetMultiPort(true);
    Supporter->SetChannels(2);
    Supporter->SetChangeButtons(true);
}
