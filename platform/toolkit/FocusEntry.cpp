#include "FocusEntry.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace {

bool IsInside(const QWidget* widget, const QWidget* container)
{
    return widget && (widget == container || container->isAncestorOf(widget));
}

class FocusEntryWatcher : public QObject
{
public:
    static FocusEntryWatcher& Instance()
    {
        static auto* watcher = new FocusEntryWatcher(qApp);
        return *watcher;
    }

    void Watch(QWidget* container, std::function<void()> entered)
    {
        containers_.push_back({container, std::move(entered)});
    }

private:
    explicit FocusEntryWatcher(QObject* parent)
        : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, &FocusEntryWatcher::FocusChanged);
    }

    struct Watched {
        QPointer<QWidget> container;
        std::function<void()> entered;
    };

    // Compares the new focus widget with the one that last had the focus in the
    // same window, so that re-activating a window is not mistaken for an entry.
    void FocusChanged(QWidget*, QWidget* now)
    {
        if (!now)
            return;
        QWidget* window = now->window();
        const QPointer<QWidget> previous = lastFocus_.value(window);
        lastFocus_.insert(window, now);
        std::erase_if(containers_, [](const Watched& watched) { return !watched.container; });

        // Handlers may add containers; walk a snapshot.
        const std::vector<Watched> snapshot = containers_;
        for (const Watched& watched : snapshot) {
            if (watched.container && IsInside(now, watched.container) && !IsInside(previous, watched.container))
                watched.entered();
        }
    }

    std::vector<Watched> containers_;
    QHash<QWidget*, QPointer<QWidget>> lastFocus_;
};

} // namespace

void WatchFocusEntry(QWidget* container, std::function<void()> entered)
{
    FocusEntryWatcher::Instance().Watch(container, std::move(entered));
}
