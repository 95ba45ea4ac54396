#include "Picture.h"

#include <QFile>
#include <QResource>

#include <stdexcept>

TPicture::TPicture(QObject* parent)
    : QObject(parent)
{
}

void TPicture::Assign(const TPicture* source)
{
    if (source && source->graphic_)
        graphic_ = source->graphic_;
    else
        graphic_.reset();
    Changed();
}

void TPicture::LoadFromData(const QByteArray& data)
{
    TJpegGraphic graphic(data);
    graphic_ = std::move(graphic);
    Changed();
}

void TPicture::LoadFromFile(const QString& fileName)
{
    // A picture built into the program is read where it lies, not copied:
    // the program's own resources stay in memory as long as it runs.
    if (fileName.startsWith(u':')) {
        const QResource resource(fileName);
        if (resource.isValid() && resource.data() && resource.compressionAlgorithm() == QResource::NoCompression)
            return LoadFromData(
                QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()));
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open the picture " + fileName.toStdString() + ": "
                                 + file.errorString().toStdString());
    LoadFromData(file.readAll());
}

void TPicture::Clear()
{
    graphic_.reset();
    Changed();
}

void TPicture::Changed()
{
    if (OnChange)
        OnChange(this);
}
