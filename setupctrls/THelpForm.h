#pragma once
// The help window: a heading, the formatted help text and a Start button that
// leads the user into the first highlight circle of the board image.

#include <QSize>
#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;

class THelpForm : public QWidget
{
    Q_OBJECT

public:
    // Built hidden, owned by `owner` (the main window), showing the RTF
    // text `document`; sized for the primary screen.
    THelpForm(QWidget* owner, const QString& document);

    QTextEdit* HelpRich = nullptr;
    QLabel* HelpLabel = nullptr;
    QPushButton* StartButton = nullptr;

    // Hides the window and sends the start request to the first board image
    // on the owner's client area.
    void StartButtonClick(QObject* Sender);

    // The client size for a screen of `screen` pixels: scaled up by the
    // screen's size against 800 by 450, never down.
    static QSize ScaledClientSize(QSize client, QSize screen);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls(const QString& document);
    void SizeWindow();
    void CentreOverOwner();

    bool placed_ = false;
};
