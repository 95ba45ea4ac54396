/*
 * Converts an image to packed RGB, compresses it in memory with libjpeg and returns the bytes. The
 * libjpeg calls stay in a frame of plain C data, because a fatal error long-jumps out of the
 * library and would skip destructors. The message code returned from there becomes a JpegError in
 * the outer function.
 */
#include "JpegEncoder.h"
#include "JpegErrorManager.h"
#include "JpegGraphic.h"

#include <QImage>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Encodes `height` RGB rows of `stride` bytes into a buffer that libjpeg
// allocates with malloc (*output, freed by the caller, also after a failure).
// Returns 0, or libjpeg's message code of the fatal error.
int RunEncoder(const unsigned char* pixels, int width, int height, long stride, const JpegEncoding* encoding,
               unsigned char** output, unsigned long* size)
{
    jpeg_compress_struct info;
    JpegErrorManager errors;
    std::memset(&info, 0, sizeof info);
    info.err = InstallJpegErrorManager(&errors);
    // Set before the first libjpeg call, since even creating the compressor can fail.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return errors.code;
    }

    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, output, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs the input colour space set above, and resets the settings changed below.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, encoding->quality, TRUE);
    info.optimize_coding = TRUE;
    if (encoding->progressive)
        jpeg_simple_progression(&info);
    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = 1;
    info.density_unit = 1;
    info.X_density = static_cast<UINT16>(encoding->dotsPerInch);
    info.Y_density = static_cast<UINT16>(encoding->dotsPerInch);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Qt pads rows to 4 bytes: at width 5 a row holds 15 bytes but the stride is 16, so row 2
        // starts at byte 32.
        JSAMPROW row = const_cast<unsigned char*>(pixels) + static_cast<long>(info.next_scanline) * stride;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return 0;
}

} // namespace

QByteArray EncodeJpeg(const QImage& image, const JpegEncoding& encoding)
{
    // A null image stays null here; libjpeg then rejects its zero size.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    unsigned char* output = nullptr;
    unsigned long size = 0;
    const int code =
        RunEncoder(rgb.constBits(), rgb.width(), rgb.height(), rgb.bytesPerLine(), &encoding, &output, &size);
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(output, &std::free);
    if (code != 0)
        throw JpegError(code);
    // Copies the bytes, as `owned` frees the buffer on return.
    return QByteArray(reinterpret_cast<const char*>(output), static_cast<qsizetype>(size));
}
