#pragma once

#include "Colors.h"
#include "JumperTypes.h"
#include "NotifyEvent.h"
#include "TJumperCanvas.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class TRadioPanel;

// What the two-pin and the three-pin jumper have in common: the colours, the
// orientation, the outline style, the click and the painting. The jumper
// composes its upright picture in the layout picture, turns it pixel by pixel
// into the display picture and copies that to the screen; the display picture
// is kept until something it shows changes. Both pictures hold the screen's
// device pixels, so the shapes stay sharp on dense screens.
class TCustomJumper : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TColor BaseColor READ BaseColor WRITE SetBaseColor)
    Q_PROPERTY(TColor PinColor READ PinColor WRITE SetPinColor)
    Q_PROPERTY(TColor JumperColor READ JumperColor WRITE SetJumperColor)
    Q_PROPERTY(TOrientationType Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(QStringList Markings READ Markings WRITE SetMarkings)
    Q_PROPERTY(TCustomJumper* Twin READ Twin WRITE SetTwin)

public:
    TColor BaseColor() const { return FBaseColor; }
    void SetBaseColor(TColor Value);
    TColor PinColor() const { return FPinColor; }
    void SetPinColor(TColor Value);
    TColor JumperColor() const { return FJumperColor; }
    void SetJumperColor(TColor Value);
    TOrientationType Orientation() const { return FOrientation; }
    // A change across axes (between otUp/otDown and otLeft/otRight) exchanges
    // Width and Height at the next paint, once the jumper has been painted.
    void SetOrientation(TOrientationType Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);

    // The card's silkscreen names of the places this drawing stands for, one
    // for each port's block ("AUTO A", "AUTO B"); empty where the card prints none.
    const QStringList& Markings() const { return FMarkings; }
    void SetMarkings(const QStringList& Value) { FMarkings = Value; }

    // The jumper, elsewhere, through which the user sets the physical jumper
    // that this one shows too: from now on this one shows the twin's state,
    // whatever changes it. Twins are of one class.
    TCustomJumper* Twin() const { return FTwin; }
    void SetTwin(TCustomJumper* Value);

    // Fired at the end of every click, after the state has changed.
    TNotifyEvent OnClick;
    // A free number for the owner's use (the protocol jumpers carry their index).
    int Tag = 0;

    // The picture as last painted, turned as it is shown, in device pixels.
    const QImage& DisplayPicture() const { return FDisplay; }

    // Draws the jumper as the screen shows it (turned, on its background) with
    // `painter`, its top left at the painter's origin, in the jumper's own
    // pixels: as outlines and fills, for paper.
    void DrawOnPaper(QPainter& painter) const;

    // A click that does not come from the pointer (the Space key, assistive
    // technology): it takes the click's path, and a disabled jumper refuses it.
    void Press();

signals:
    // The state changed, by a click or from code.
    void StateChanged();

protected:
    TCustomJumper(QSize size, QWidget* parent);

    // Takes the state of `other`, a jumper of the same class.
    virtual void CopyState(const TCustomJumper& other) = 0;

    // Draws the jumper's upright picture over the background already on `canvas`.
    virtual void DrawBody(TJumperCanvas& canvas) const = 0;
    // The click: the subclass changes its state, then calls this to fire OnClick.
    virtual void Click();

    // The parent when it is exactly a radio panel, otherwise null.
    TRadioPanel* RadioPanel() const;
    // Outlines of a shape filled with `fill`: black, or the fill under bsNone.
    QRgb OutlineFor(TColor fill) const;
    // A pin of radius `r` centred on (x, cy).
    void DrawPin(TJumperCanvas& canvas, int x, int cy, int r) const;

    // Stores `Value`, something the picture is drawn from, and requests a
    // repaint that draws it anew, only when it differs.
    template <typename T>
    void Assign(T& field, T Value)
    {
        if (field == Value)
            return;
        field = Value;
        FPictureStale = true;
        update();
    }

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A focused jumper shows a focus frame over its picture.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // What the picture is drawn from besides the jumper's own properties.
    struct TSurroundings {
        QSize Size;
        qreal Ratio = 0;
        QRgb Background = 0;
        bool operator==(const TSurroundings&) const = default;
    };

    // Draws the display picture anew when something it shows has changed:
    // a repaint that changes nothing (a window shown again) copies it as it is.
    void UpdatePicture();
    void ComposeLayout();
    // The colour around the jumper's shapes: its radio panel's.
    QRgb Background() const;
    void ApplyPendingSwap();
    // The focus frame is drawn.
    bool ShowsFocus() const;

    TColor FBaseColor = clGray;
    TColor FPinColor = clYellow;
    TColor FJumperColor = clMaroon;
    TOrientationType FOrientation = otUp;
    TBorderStyle FBorderStyle = bsSingle;
    QStringList FMarkings;
    QPointer<TCustomJumper> FTwin;
    QImage FLayout;
    QImage FDisplay;
    bool FPictureStale = true;
    TSurroundings FDrawnIn;
    bool FSwapPending = false;
    bool FPaintedOnce = false;
};
