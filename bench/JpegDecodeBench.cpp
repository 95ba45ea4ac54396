// Decoding the card photograph: the program's JPEG picture against
// libjpeg-turbo's own decompression of the same bytes into RGB rows, in
// alternating rounds in one process. Prints "name milliseconds" per decode.
//
//   JpegDecodeBench [rounds]

#include "JpegGraphic.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>

namespace {

// What a program using libjpeg directly does: header, start, all rows into
// a buffer of its own, finish.
void DecodeWithLibjpeg(const QByteArray& data)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const size_t stride = size_t(info.output_width) * info.output_components;
    std::unique_ptr<unsigned char[]> pixels(new unsigned char[stride * info.output_height]);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.get() + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

void DecodeWithPicture(const QByteArray& data)
{
    TJpegGraphic graphic(data);
    graphic.Image();
}

template <typename Decode>
void Measure(const char* name, const QByteArray& data, Decode decode)
{
    QElapsedTimer timer;
    timer.start();
    decode(data);
    std::printf("%s %.4f\n", name, double(timer.nsecsElapsed()) / 1e6);
}

} // namespace

int main(int argc, char* argv[])
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
    QFile file(":/CardPhotograph.jpg");
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray data = file.readAll();
    // One of each first, so that neither pays for warming the caches.
    DecodeWithLibjpeg(data);
    DecodeWithPicture(data);
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            Measure("picture_ms", data, DecodeWithPicture);
            Measure("libjpeg_ms", data, DecodeWithLibjpeg);
        } else {
            Measure("libjpeg_ms", data, DecodeWithLibjpeg);
            Measure("picture_ms", data, DecodeWithPicture);
        }
    }
    return 0;
}
