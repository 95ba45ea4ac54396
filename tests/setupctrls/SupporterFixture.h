#pragma once
// A main window like the program's: a white client area, a "&File" menu
// holding "&Exit", and a supporter with the program's values.

#include "TSetupSupporter.h"

#include <QMainWindow>

class QMenu;

class SupporterFixture : public QMainWindow
{
public:
    // `fileCaption` is the caption of the first menu.
    explicit SupporterFixture(const QString& fileCaption = "&File");

    QMenu* File = nullptr;
    TSetupSupporter* Supporter = nullptr;
};
