// Writes the photograph of the card that the Setup program shows, and its
// twice-as-large form for dense screens beside it:
//
//   RenderCardPhotograph <output.jpg> [quality] [preview.png]

#include "CardPhotographRenderer.h"
#include "JpegEncoder.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// "card.jpg" gives "card@2x.jpg".
QString DenseName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf('.');
    const qsizetype slash = fileName.lastIndexOf('/');
    const qsizetype end = dot > slash ? dot : fileName.size();
    return fileName.left(end) + "@2x" + fileName.mid(end);
}

bool WriteJpeg(const QImage& photo, const QString& fileName, int quality, int dotsPerInch)
{
    const QByteArray jpeg = EncodeJpeg(photo, {quality, true, dotsPerInch});
    QFile output(fileName);
    if (!output.open(QIODevice::WriteOnly) || output.write(jpeg) != jpeg.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
        return false;
    }
    std::printf("%s: %dx%d, %lld bytes\n", qPrintable(fileName), photo.width(), photo.height(),
                static_cast<long long>(jpeg.size()));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Drawing text needs a GUI application, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output.jpg> [quality] [preview.png]\n", argv[0]);
        return 2;
    }
    const auto [photo, dense] = RenderCardPhotographs();
    const int quality = argc > 2 ? std::atoi(argv[2]) : PhotographQuality;
    const QString fileName = QString::fromLocal8Bit(argv[1]);
    if (!WriteJpeg(photo, fileName, quality, 300) || !WriteJpeg(dense, DenseName(fileName), quality, 600))
        return 1;
    if (argc > 3)
        photo.save(QString::fromLocal8Bit(argv[3]));
    return 0;
}
