#pragma once
// Looking for printers while the window goes on: the print service is asked
// on a thread of its own, which nothing ever waits for. A service that never
// answers leaves that thread in its wait until its time is up, or past the
// program's end; it holds what it touches itself, and hears that its answer is
// no longer wanted.

#include "PrintService.h"

#include <QObject>

#include <memory>

class QProgressDialog;
class QWidget;

class PrinterSearch : public QObject
{
    Q_OBJECT

public:
    // Searches for `window`; the dialog that shows it is looking is titled `title`.
    PrinterSearch(QWidget* window, const QString& title);
    ~PrinterSearch() override;

    // Starts a search, unless one is under way. An answer within half a
    // second shows nothing; after that a dialog modal for the window shows
    // where the search looks until the answer comes, and its Cancel, Escape or
    // close box ends it at once, with no answer.
    void Start();

signals:
    void Answered(const PrintServiceAnswer& answer);

private:
    struct Search;
    void Finish(const PrintServiceAnswer& answer);
    void Abandon();

    QProgressDialog* looking_;
    std::shared_ptr<Search> search_; // the search under way
};
