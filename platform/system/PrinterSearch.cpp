#include "PrinterSearch.h"

#include <QProgressDialog>

#include <mutex>
#include <thread>

namespace {

// A print service answers in a fraction of a second, one on the far side
// of a slow network in one or two.
constexpr std::chrono::seconds AnswerTime{4};
// A search that is over by then shows no dialog.
constexpr int LookingAfterMs = 500;

} // namespace

// What the window's thread and the asking thread share; the asking thread
// keeps it for as long as it runs.
struct PrinterSearch::Search {
    explicit Search(PrinterSearch* Owner)
        : owner(Owner)
    {
    }
    PrinterSearch* owner; // under `mutex`; null once the answer is no longer wanted
    std::mutex mutex;
    std::atomic<bool> abandoned = false;
};

PrinterSearch::PrinterSearch(QWidget* window, const QString& title)
    : QObject(window)
    , looking_(new QProgressDialog(window))
{
    looking_->setWindowTitle(title);
    looking_->setRange(0, 0);
    looking_->setWindowModality(Qt::WindowModal);
    looking_->setMinimumDuration(LookingAfterMs);
    // Its countdown starts with each search, not now.
    looking_->reset();
    connect(looking_, &QProgressDialog::canceled, this, &PrinterSearch::Abandon);
}

PrinterSearch::~PrinterSearch()
{
    Abandon();
}

void PrinterSearch::Start()
{
    if (search_)
        return;
    auto search = std::make_shared<Search>(this);
    std::thread([search] {
        // Runs `step` on the window's thread while this is still the search it wants.
        const auto tell = [&search](auto step) {
            const std::lock_guard lock(search->mutex);
            if (search->owner)
                QMetaObject::invokeMethod(
                    search->owner,
                    [owner = search->owner, search, step] {
                        if (owner->search_ == search)
                            step(*owner);
                    },
                    Qt::QueuedConnection);
        };
        const QString server = PrintServiceServer();
        tell([server](PrinterSearch& owner) {
            owner.looking_->setLabelText(tr("Looking for printers at %1...").arg(server));
        });
        const PrintServiceAnswer answer =
            AskForPrinters(std::chrono::steady_clock::now() + AnswerTime, search->abandoned);
        tell([answer](PrinterSearch& owner) { owner.Finish(answer); });
    }).detach();
    search_ = std::move(search);
    // A search cancelled before keeps the dialog from showing until it is reset.
    looking_->reset();
    looking_->setLabelText(tr("Looking for printers..."));
    looking_->setValue(0);
}

void PrinterSearch::Finish(const PrintServiceAnswer& answer)
{
    search_.reset();
    looking_->reset();
    emit Answered(answer);
}

void PrinterSearch::Abandon()
{
    if (!search_)
        return;
    {
        const std::lock_guard lock(search_->mutex);
        search_->owner = nullptr;
    }
    search_->abandoned = true;
    search_.reset();
}
