#pragma once
// A picture holder: holds at most one graphic (a JPEG image), reports its size
// (0 x 0 when empty) and calls OnChange after every change.

#include "JpegGraphic.h"
#include "NotifyEvent.h"

#include <QObject>

#include <optional>

class TPicture : public QObject
{
    Q_OBJECT

public:
    explicit TPicture(QObject* parent = nullptr);

    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    // The held graphic, or nullptr when the picture is empty.
    TJpegGraphic* Graphic() { return graphic_ ? &*graphic_ : nullptr; }
    const TJpegGraphic* Graphic() const { return graphic_ ? &*graphic_ : nullptr; }

    // Takes a copy of the graphic of `source` (empty when `source` is nullptr or empty).
    void Assign(const TPicture* source);
    // Replaces the graphic by the JPEG image in `data`; throws JpegError when
    // it is not one, leaving the picture as it was.
    void LoadFromData(const QByteArray& data);
    // Reads the JPEG image from a file or a resource (":/..."); throws on failure.
    void LoadFromFile(const QString& fileName);
    void Clear();

    TNotifyEvent OnChange;

private:
    void Changed();

    std::optional<TJpegGraphic> graphic_;
};
