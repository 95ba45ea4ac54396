#pragma once
// Runs a Qt Test class as on a dense screen: Qt's scaling is set to `ratio`
// (as the user's QT_SCALE_FACTOR would) before the application starts, so
// every window has `ratio` device pixels per pixel while sizes and places
// stay in pixels.

#include <QApplication>
#include <QImage>
#include <QRect>
#include <QTest>

// The device pixels of a picture taken on the dense screen as a plain RGB32
// image (ratio 1), to compare with pictures made independently.
inline QImage DevicePixels(const QImage& picture)
{
    QImage plain = picture.convertToFormat(QImage::Format_RGB32);
    plain.setDevicePixelRatio(1);
    return plain;
}

// `rect` in the device pixels of a screen of `ratio` device pixels per pixel.
inline QRect InDevicePixels(const QRect& rect, int ratio)
{
    return QRect(rect.topLeft() * ratio, rect.size() * ratio);
}

#define QTEST_MAIN_ON_DENSE_SCREEN(TestObject, ratio)                                                                  \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        qputenv("QT_SCALE_FACTOR", ratio);                                                                             \
        QApplication application(argc, argv);                                                                          \
        application.setAttribute(Qt::AA_Use96Dpi, true);                                                               \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
