#pragma once
// A JPEG image held as its encoded bytes. Loading reads only the header (the
// size); the full decode into a 24-bit colour image (in Qt's 32-bit RGB
// format, which draws without a conversion) happens at the first drawing and
// is kept for later drawings.

#include <QByteArray>
#include <QImage>
#include <QRect>

#include <future>
#include <stdexcept>

class QPainter;

// A fatal error reported by libjpeg; the message is "JPEG error #N" with N the
// library's message code.
class JpegError : public std::runtime_error
{
public:
    explicit JpegError(int code);
    int Code() const { return code_; }
    // Whether the picture could not get the memory its decode needs.
    bool OutOfMemory() const;

private:
    int code_;
};

class TJpegGraphic
{
public:
    // Reads the header of `data`; throws JpegError when it is not a readable JPEG.
    explicit TJpegGraphic(const QByteArray& data);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const QByteArray& Data() const { return data_; }

    // With Transparent set, the pixels of the bottom-left pixel's colour are
    // left undrawn.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value) { transparent_ = value; }

    // Draws the image scaled into `rect`. The first call decodes it; when that
    // fails, the JpegError is thrown once and the image draws nothing from then on.
    void Draw(QPainter& painter, const QRect& rect) const;

    // The decoded image (decoding it now if need be); throws JpegError when the
    // data cannot be decoded.
    QImage Image() const;

    // Starts decoding on a worker thread, so that the first drawing finds the
    // image ready. Nothing else changes: a failed decode is still reported by
    // the first drawing (or Image()), which waits for the worker if need be.
    void DecodeAhead();

private:
    struct Decoded {
        QImage image;
        int error = 0; // libjpeg's message code, 0 when decoded
    };
    static Decoded Decode(const QByteArray& data, int width, int height);

    QByteArray data_;
    int width_ = 0;
    int height_ = 0;
    bool transparent_ = false;
    mutable QImage image_;
    mutable int decodeError_ = 0; // libjpeg's code of a failed decode, 0 when none
    mutable std::shared_future<Decoded> ahead_;
};
