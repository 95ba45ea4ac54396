#include "WindowHints.h"

#include "EventDispatcher.h"
#include "Xcb.h"

#include <QEvent>
#include <QWidget>

#ifdef SETUP_HAVE_XCB
#include <QHash>
#endif

namespace {

#ifdef SETUP_HAVE_XCB
// Qt reads a window's _NET_WM_STATE again at every notice of a change, to
// learn whether the window manager maximised or minimised it: a wait for the
// server each time, before the window's first picture when it comes with a
// show. The states this program writes are none of those, so the notice of
// its own change is dropped: Qt's reading would find either those states or
// a later change, which brings a notice of its own. (Any notice dropped in
// its place is one of two in a row, of which Qt would read the same.)
class OwnStateNotices
{
public:
    static OwnStateNotices& Instance(xcb_connection_t* connection)
    {
        static OwnStateNotices* const notices = [connection] {
            auto* created = new OwnStateNotices(Xcb::Atom(connection, "_NET_WM_STATE"));
            Xcb::FollowEvents(
                {XCB_PROPERTY_NOTIFY, XCB_DESTROY_NOTIFY},
                [created](uint8_t kind, const xcb_generic_event_t* event) { return created->Handle(kind, event); });
            return created;
        }();
        return *notices;
    }

    // The next change of `window`'s states is the program's own.
    void Expect(xcb_window_t window) { ++expected_[window]; }

private:
    // Drops the notice of an expected change.
    bool Handle(uint8_t kind, const xcb_generic_event_t* event)
    {
        if (expected_.isEmpty())
            return false;
        if (kind == XCB_DESTROY_NOTIFY) {
            expected_.remove(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
            return false;
        }
        const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        return notice->atom == state_ && notice->state == XCB_PROPERTY_NEW_VALUE && Take(notice->window);
    }

    explicit OwnStateNotices(xcb_atom_t state)
        : state_(state)
    {
    }

    bool Take(xcb_window_t window)
    {
        const auto found = expected_.find(window);
        if (found == expected_.end())
            return false;
        if (--found.value() == 0)
            expected_.erase(found);
        return true;
    }

    xcb_atom_t state_;
    QHash<xcb_window_t, int> expected_;
};

void AskToSkipTaskbar(xcb_connection_t* connection, xcb_window_t id)
{
    // A window not mapped yet states its wishes in _NET_WM_STATE itself; Qt
    // adds its own states to the list when it maps the window. The window
    // manager takes the list away when the window is put away.
    const xcb_atom_t states[] = {Xcb::Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 Xcb::Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    OwnStateNotices::Instance(connection).Expect(id);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Xcb::Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM,
                        32, 2, states);
}

void NameItselfAToolbar(xcb_connection_t* connection, xcb_window_t id)
{
    // Qt's Motif hints for a window without those buttons already leave
    // both functions out, and icewm heeds them. Openbox does not: it keeps
    // minimise and maximise for every window it may move and resize, except
    // toolbars and torn-off menus. A toolbar it handles as it handles the
    // utility window Qt declares, but for those two, so to openbox the window
    // names itself a toolbar first.
    if (Xcb::WindowManagerName(connection) != "Openbox")
        return;
    const xcb_atom_t types[] = {Xcb::Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                Xcb::Atom(connection, "_NET_WM_WINDOW_TYPE_UTILITY"),
                                Xcb::Atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Xcb::Atom(connection, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 3, types);
}

void AskForCloseBoxOnly(xcb_connection_t* connection, xcb_window_t id)
{
    // A narrow window's caption needs the whole width of its bar. Qt's Motif
    // hints ask for the window menu's button too (Qt adds it to every window
    // with a close box), which icewm and xfwm4 draw as the window's icon left
    // of the caption, in room the caption needs. The hints are written again
    // without it: a frame with a title and resize handles, which may be
    // moved, resized and closed. The window menu stays on the window
    // manager's keys and a right click on the caption.
    constexpr quint32 functionsAndDecorations = 1 | 2;
    constexpr quint32 resizeMoveClose = 2 | 4 | 32;
    constexpr quint32 borderHandlesTitle = 2 | 4 | 8;
    const quint32 hints[] = {functionsAndDecorations, resizeMoveClose, borderHandlesTitle, 0, 0};
    const xcb_atom_t motif = Xcb::Atom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, 5, hints);
    NameItselfAToolbar(connection, id);
}

struct Hint {
    void (*give)(xcb_connection_t*, xcb_window_t);
    // The window manager takes the hint away when the window is put away
    // (its states), so it is given at every show; a hint it leaves (the
    // window's type) is given once to each native window.
    bool goneWhenHidden;
};

// Qt destroys a window's native window when the window is closed and makes
// a new one when it is shown again, and the window manager takes a window's
// states away when it is hidden. The watch gives the hint to each new native
// window and, where the window manager takes it away, at every show, before
// Qt maps the window. The requests go out with Qt's own, the show's among
// them, in the order they were made.
class HintWatch : public QObject
{
public:
    HintWatch(QWidget* window, Hint hint)
        : QObject(window)
        , window_(window)
        , hint_(hint)
    {
        Give();
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show)
            Give();
        return false;
    }

private:
    void Give()
    {
        xcb_connection_t* connection = Xcb::QtConnection();
        const auto id = static_cast<xcb_window_t>(window_->internalWinId());
        if (!connection || !id || (id == given_ && !hint_.goneWhenHidden))
            return;
        hint_.give(connection, id);
        given_ = id;
    }

    QWidget* window_;
    Hint hint_;
    xcb_window_t given_ = XCB_WINDOW_NONE;
};

void HintEveryNativeWindow(QWidget* window, Hint hint)
{
    window->winId();
    new HintWatch(window, hint);
}
#endif

} // namespace

void KeepOutOfTaskbar(QWidget* window)
{
#ifdef SETUP_HAVE_XCB
    if (Xcb::QtConnection())
        HintEveryNativeWindow(window, {AskToSkipTaskbar, true});
#else
    Q_UNUSED(window);
#endif
}

void AllowNeitherMinimiseNorMaximise(QWidget* window)
{
#ifdef SETUP_HAVE_XCB
    if (Xcb::QtConnection())
        HintEveryNativeWindow(window, {AskForCloseBoxOnly, false});
#else
    Q_UNUSED(window);
#endif
}
