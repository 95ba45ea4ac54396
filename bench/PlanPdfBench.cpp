// How long the jumper plan of the default settings takes to become a PDF
// document, in the program's own process: reading the plan from the main
// window and writing the PDF into memory. The baseline, in the same rounds,
// is a PDF of the large photograph alone on one page, which the plan's PDF
// held before it drew its overview of the card for the page: what the plan
// costs beyond embedding a picture of the card. Then the overview alone,
// drawn for the PDF's 300 dots per inch, against the overview as it was made
// from the large photograph (a copy with the circles' rings tinted). Prints
// "pdf_ms", "photo_pdf_ms", "overview_ms" and "photo_overview_ms" lines, one
// of each per round.
//
//   PlanPdfBench [rounds]        (Qt's offscreen platform is enough)

#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TJumperPlan.h"
#include "TMainForm.h"
#include "TPlanDocument.h"
#include "TPlanFile.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>
#include <cstdlib>

namespace {

template <typename Work>
double Milliseconds(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The PDF of the plan, as "Save Jumper Plan As" writes it.
qint64 PlanPdfSize(const TMainForm& form)
{
    return PlanPdf(*form.MakePlan()).size();
}

// The page the plan's PDF is written on: 300 dots per inch, no margins.
void SetUpPage(QPdfWriter& pdf)
{
    pdf.setResolution(300);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
}

// A PDF of the large photograph alone.
qint64 PhotographPdf(const QImage& photograph)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    SetUpPage(pdf);
    QPainter painter(&pdf);
    const qreal scale = painter.viewport().width() / qreal(TPlanDocument::LayoutWidth);
    painter.scale(scale, scale);
    painter.drawImage(QRectF(20, 80, 600, 451), photograph);
    painter.end();
    return buffer.size();
}

// Device pixels per layout pixel on the PDF's page, where the overview is
// drawn for them.
qreal PdfRatio()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    SetUpPage(pdf);
    QPainter painter(&pdf);
    return painter.viewport().width() / qreal(TPlanDocument::LayoutWidth);
}

// The overview as the plan made it from the large photograph.
QImage PhotographOverview(const TMainForm& form, const QImage& photograph)
{
    QImage picture = photograph.copy();
    QPainter painter(&picture);
    for (const TBoardHighlight* circle : form.BoardImage1->findChildren<TBoardHighlight*>()) {
        const QRect place(circle->geometry().topLeft() * 2, circle->size() * 2);
        QImage ring = picture.copy(place);
        circle->TintRing(ring);
        painter.drawImage(place.topLeft(), ring);
    }
    return picture;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 30;
    TMainForm form;
    const QImage photograph = form.BoardImage1->DensePicture()->Graphic()->Image();
    // One of each first: fonts and the PDF engine's first use are not measured.
    if (PlanPdfSize(form) <= 0 || PhotographPdf(photograph) <= 0) {
        std::fprintf(stderr, "PlanPdfBench: no PDF was written\n");
        return 1;
    }
    const std::unique_ptr<TJumperPlan> plan = form.MakePlan();
    const TPlanDocument document(*plan);
    const qreal ratio = PdfRatio();
    for (int round = 0; round < rounds; ++round) {
        std::printf("pdf_ms %.3f\n", Milliseconds([&] { PlanPdfSize(form); }));
        std::printf("photo_pdf_ms %.3f\n", Milliseconds([&] { PhotographPdf(photograph); }));
        std::printf("overview_ms %.3f\n", Milliseconds([&] { document.Overview(ratio); }));
        std::printf("photo_overview_ms %.3f\n", Milliseconds([&] { PhotographOverview(form, photograph); }));
    }
    return 0;
}
