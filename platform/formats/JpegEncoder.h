#pragma once
// Encodes an image as a JFIF 1.01 JPEG file through libjpeg.

#include <QByteArray>

class QImage;

struct JpegEncoding {
    int quality = 90;         // 1 to 100
    bool progressive = false; // libjpeg's standard progressive scan script
    int dotsPerInch = 96;     // recorded in the JFIF header
};

// Throws JpegError when libjpeg fails.
QByteArray EncodeJpeg(const QImage& image, const JpegEncoding& encoding);
