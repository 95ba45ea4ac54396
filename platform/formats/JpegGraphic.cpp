#include "JpegGraphic.h"
#include "JpegErrorManager.h"

#include <QPainter>

#include <cstring>
#include <string>
#include <system_error>

#include <jpeglib.h>

#include <jerror.h>

JpegError::JpegError(int code)
    : std::runtime_error("JPEG error #" + std::to_string(code))
    , code_(code)
{
}

bool JpegError::OutOfMemory() const
{
    return code_ == JERR_OUT_OF_MEMORY;
}

namespace {

struct Header {
    int width;
    int height;
};

// The largest picture accepted: the header's size alone decides how much
// memory a decode takes, and a small file may declare any size.
constexpr unsigned long MaxSide = 16384;
constexpr unsigned long long MaxPixels = 64ull * 1024 * 1024;
// libjpeg's own working memory; a progressive picture of the largest size
// keeps 2 bytes of every sample of its three components.
constexpr long MaxWorkingMemory = 512l * 1024 * 1024;
// Every scan of a progressive picture is a pass over the whole picture; real
// encoders write about ten.
constexpr int MaxScans = 500;

void LimitScans(j_common_ptr common)
{
    auto* info = reinterpret_cast<j_decompress_ptr>(common);
    if (info->input_scan_number > MaxScans)
        ERREXIT(info, JERR_BAD_PROGRESSION);
}

// The decoded image's format: Qt draws its own 32-bit RGB as it is, where a
// picture of any other format is converted at every drawing, on the thread
// pool, which waits for good when the system cannot start its threads.
constexpr QImage::Format DecodedFormat = QImage::Format_RGB32;
// The pixels of that format in memory, as libjpeg writes them: 0xffRRGGBB words.
constexpr J_COLOR_SPACE DecodedSpace = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// Reads the header of `data` into `header` and, when `pixels` is given,
// decodes the whole image into it as rows of `stride` bytes in
// DecodedFormat (its size must be the header's). Returns 0, or libjpeg's message code of the fatal error.
// Only plain C data lives in this frame, so the long jump skips no destructor.
int RunDecoder(const unsigned char* data, unsigned long size, Header* header, unsigned char* pixels, long stride)
{
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    std::memset(&info, 0, sizeof info);
    info.err = InstallJpegErrorManager(&errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return errors.code;
    }

    jpeg_progress_mgr progress;
    std::memset(&progress, 0, sizeof progress);
    progress.progress_monitor = LimitScans;

    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = MaxWorkingMemory;
    info.progress = &progress;
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    if (info.image_width > MaxSide || info.image_height > MaxSide
        || static_cast<unsigned long long>(info.image_width) * info.image_height > MaxPixels)
        ERREXIT1(&info, JERR_IMAGE_TOO_BIG, MaxSide);
    // Arithmetic-coded data that is cut off decodes on as zeros without a
    // warning (a whole file may leave its final zeros out), so a damaged
    // picture cannot be told from a whole one; such files are refused, as by
    // a libjpeg built without arithmetic decoding.
    if (info.arith_code)
        ERREXIT(&info, JERR_ARITH_NOTIMPL);
    header->width = static_cast<int>(info.image_width);
    header->height = static_cast<int>(info.image_height);
    if (pixels) {
        info.out_color_space = DecodedSpace;
        jpeg_start_decompress(&info);
        // A progressive picture has now read all its scans; one cut off
        // between two scans lacks some of its data, which would come out as
        // a blur or grey.
        if (info.progressive_mode) {
            for (int component = 0; component < info.num_components; ++component) {
                for (int k = 0; k < DCTSIZE2; ++k) {
                    if (info.coef_bits[component][k] != 0)
                        ERREXIT(&info, JERR_MISSING_DATA);
                }
            }
        }
        if (info.output_width != info.image_width || info.output_height != info.image_height
            || info.output_components != 4)
            ERREXIT(&info, JERR_CONVERSION_NOTIMPL);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels + static_cast<long>(info.output_scanline) * stride;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return 0;
}

Header ReadJpeg(const QByteArray& data, QImage* image)
{
    Header header{0, 0};
    unsigned char* pixels = image ? image->bits() : nullptr;
    const long stride = image ? static_cast<long>(image->bytesPerLine()) : 0;
    const int code = RunDecoder(reinterpret_cast<const unsigned char*>(data.constData()),
                                static_cast<unsigned long>(data.size()), &header, pixels, stride);
    if (code != 0)
        throw JpegError(code);
    return header;
}

} // namespace

TJpegGraphic::TJpegGraphic(const QByteArray& data)
    : data_(data)
{
    const Header header = ReadJpeg(data_, nullptr);
    width_ = header.width;
    height_ = header.height;
}

TJpegGraphic::Decoded TJpegGraphic::Decode(const QByteArray& data, int width, int height)
{
    QImage image(width, height, DecodedFormat);
    try {
        if (image.isNull())
            throw JpegError(JERR_OUT_OF_MEMORY);
        ReadJpeg(data, &image);
    } catch (const JpegError& error) {
        return {QImage(), error.Code()};
    }
    return {image, 0};
}

void TJpegGraphic::DecodeAhead()
{
    if (!image_.isNull() || decodeError_ != 0 || ahead_.valid())
        return;
    try {
        ahead_ = std::async(std::launch::async, [data = data_, width = width_, height = height_] {
                     return Decode(data, width, height);
                 }).share();
    } catch (const std::system_error&) {
        // No thread to be had: the first drawing decodes, as it would anyway.
    }
}

QImage TJpegGraphic::Image() const
{
    if (decodeError_ != 0)
        throw JpegError(decodeError_);
    if (image_.isNull()) {
        const Decoded decoded = ahead_.valid() ? ahead_.get() : Decode(data_, width_, height_);
        ahead_ = {};
        if (decoded.error != 0) {
            decodeError_ = decoded.error;
            throw JpegError(decodeError_);
        }
        image_ = decoded.image;
    }
    return image_;
}

void TJpegGraphic::Draw(QPainter& painter, const QRect& rect) const
{
    if (decodeError_ != 0)
        return;
    const QImage image = Image();
    if (!transparent_) {
        painter.drawImage(rect, image);
        return;
    }
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = keyed.pixel(0, keyed.height() - 1);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (line[x] == key)
                line[x] = 0;
        }
    }
    painter.drawImage(rect, keyed);
}
