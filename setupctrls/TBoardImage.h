#pragma once
// The photograph of the card and the container of its highlight circles. Like
// a picture control it sizes itself to its picture and can centre, stretch or
// key out the picture; it also centres itself in its window before each of
// the window's paints, after recording its home position at the first one.

#include "Picture.h"
#include "TBoardHighlight.h"

#include <QMenuBar>
#include <QPointer>
#include <QWidget>

class TBoardImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QMenuBar* Menu READ Menu WRITE SetMenu)
    Q_PROPERTY(bool CenterOnForm READ CenterOnForm WRITE SetCenterOnForm)
    Q_PROPERTY(bool Scale READ Scale WRITE SetScale)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(TPicture* Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(TPicture* DensePicture READ DensePicture WRITE SetDensePicture)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)

public:
    explicit TBoardImage(QWidget* parent = nullptr);

    // The circle whose popup the start request opens and pins.
    TBoardHighlight* First() const { return FFirst; }
    void SetFirst(TBoardHighlight* Value) { FFirst = Value; }

    // The menu in which the circles on this image register themselves.
    QMenuBar* Menu() const { return FMenu; }
    void SetMenu(QMenuBar* Value) { FMenu = Value; }

    // Centre the control in its window at every paint.
    bool CenterOnForm() const { return FCenterOnForm; }
    void SetCenterOnForm(bool Value) { FCenterOnForm = Value; }

    // Stored and read back; a change re-applies the picture as a new picture
    // does (its aspect ratio, the size under AutoSize, the transparency).
    // Nothing scales the control by it.
    bool Scale() const { return FScale; }
    void SetScale(bool Value);

    // Size the control to the picture: while set, any size given to the
    // control is replaced by the picture's (0 x 0 for an empty picture).
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);

    bool Center() const { return FCenter; }
    void SetCenter(bool Value);

    // The owned picture; setting it copies the given one.
    TPicture* Picture() const { return FPicture; }
    void SetPicture(TPicture* Value);

    // The same photograph at twice the size, drawn instead of Picture into
    // the same rectangle where the screen has more than one device pixel per
    // pixel. Size, aspect ratio and opaqueness follow Picture alone.
    TPicture* DensePicture() const { return FDensePicture; }
    void SetDensePicture(TPicture* Value);

    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    // The picture's height divided by its width; 1.0 until a picture is set.
    double AspectRatio() const { return FAspectRatio; }
    // True while the control paints.
    bool Drawing() const { return FDrawing; }
    // The position at the first paint, before the control centred itself.
    bool HomeRecorded() const { return FHomeRecorded; }
    int HomeLeft() const { return FHomeLeft; }
    int HomeTop() const { return FHomeTop; }

    // Where the picture is drawn, in the control's coordinates.
    QRect PictureRect() const;

    // Brings size, aspect ratio, transparency and the opaque mark in line with
    // the picture; runs after every change of the picture and of the flags.
    void PictureChanged(QObject* Sender);

    // The start request (sent by the help window's Start button): enters,
    // clicks and leaves the First circle, so that its popup opens pinned and
    // focused. Nothing happens when First is not set.
    void BoardStart();

    // Starts decoding, on a worker thread, the photograph that this control's
    // screen shows, so that the first paint finds it ready.
    void DecodeAhead();

    // The answer to a palette query: displays here have no colour palettes, so
    // there is never a new palette to realise.
    bool PaletteChanged() const { return false; }

    // The groups of circles on the image in the order of their menu entries
    // (the kind menus in menu bar order), then the groups without an entry in
    // child order. One circle stands for each group: the one that made its
    // entry, otherwise its first.
    QList<TBoardHighlight*> Groups() const;
    // The circle standing for the group the keyboard focus is on; null before
    // the focus was on any.
    TBoardHighlight* FocusedGroup() const { return FFocusedGroup; }
    // Gives the image the keyboard focus on `Circle`'s group, with the focus
    // mark showing, and activates its window.
    void FocusGroup(TBoardHighlight* Circle);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The keyboard walks the groups: arrows, Tab and Shift+Tab to the next or
    // previous one with wrap-around, Home and End to the first and last;
    // Enter or Space opens and pins the group's popup and moves the focus
    // into it. Tab stays on the image.
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QSize PictureSize() const;
    QPoint CentredPosition() const;
    // Records the home position at the first paint and centres the image in
    // its window; run before each of the window's paints, and in a paint
    // without the window. True when the image moved.
    bool PlaceForPaint();
    // Also run at every resize, so that a control grown beyond its picture
    // never leaves the uncovered part unpainted.
    void UpdateOpaqueMark();
    void ApplyTransparency();
    // The graphic that suits a screen of `ratio` device pixels per pixel, or
    // nullptr when the picture is empty.
    TJpegGraphic* GraphicFor(qreal ratio) const;
    // The group one step away from the focused one; the first one when the
    // focus was on none.
    TBoardHighlight* GroupAfter(int Step) const;
    void SetFocusedGroup(TBoardHighlight* Circle);
    // Marks the circles of the focused group while the image has the focus
    // and the mark is to show.
    void UpdateFocusMark();

    TBoardHighlight* FFirst = nullptr;
    bool FPopupsPrepared = false;
    QMenuBar* FMenu = nullptr;
    bool FCenterOnForm = true;
    bool FScale = true;
    bool FAutoSize = false;
    bool FCenter = false;
    TPicture* FPicture = nullptr;
    TPicture* FDensePicture = nullptr;
    bool FStretch = false;
    bool FTransparent = false;
    double FAspectRatio = 1.0;
    bool FDrawing = false;
    bool FHomeRecorded = false;
    int FHomeLeft = 0;
    int FHomeTop = 0;
    // The frame the window manager put around the window, as learnt at the
    // window's last change of size, frame or exposure.
    QMargins FWindowFrame;
    QPointer<TBoardHighlight> FFocusedGroup;
    // The mark shows once the keyboard has been used on the image: a window
    // activated by the pointer gives the image the focus without it.
    bool FFocusVisible = false;
};
