// Any bytes read as a JPEG picture give the picture or a JpegError ("JPEG
// error #N"), never a crash or a leak. Failures cross libjpeg's error handler
// (a long jump); LeakSanitizer reports what a skipped destructor would leave.

#include "JpegGraphic.h"

#include <QByteArray>
#include <QImage>

#include <cstdlib>

// libjpeg is the system's library, built without the fuzzer's coverage
// instrumentation; each error code that ends a read counts as coverage of its
// own, so that inputs reaching new failures are kept.
__attribute__((used, section("__libfuzzer_extra_counters"))) static uint8_t errorCounters[256];

// A decode first takes the memory of the whole picture (and a progressive one
// that of its coefficients); under AddressSanitizer a picture of tens of
// megapixels takes seconds to allocate and free, however few bytes it has.
// Larger pictures only have their header read: the decode is the same code
// at any size. tst_FuzzRegressions decodes them all.
constexpr qint64 MaxDecodedPixels = 4 << 20;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    int width = 0;
    int height = 0;
    try {
        const TJpegGraphic graphic(bytes);
        width = graphic.Width();
        height = graphic.Height();
        if (width <= 0 || height <= 0)
            std::abort();
        if (qint64(width) * height > MaxDecodedPixels)
            return 0;
        try {
            const QImage image = graphic.Image();
            if (image.size() != QSize(width, height) || image.format() != QImage::Format_RGB32)
                std::abort();
        } catch (const JpegError& error) {
            errorCounters[(error.Code() * 2 + 1) & 0xFF] = 1;
            // A failed decode stays failed.
            try {
                graphic.Image();
                std::abort();
            } catch (const JpegError&) {
            }
        }
    } catch (const JpegError& error) {
        if (error.Code() <= 0)
            std::abort();
        errorCounters[(error.Code() * 2) & 0xFF] = 1;
    }
    return 0;
}
