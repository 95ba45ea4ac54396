/*
 * Holds at most one JPEG graphic and calls OnChange after it is assigned, loaded or cleared.
 */
#include "Picture.h"

#include <QFile>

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
    // Built apart from graphic_: if the constructor throws, the picture held so far stays and
    // OnChange does not fire.
    TJpegGraphic graphic(data);
    graphic_ = std::move(graphic);
    Changed();
}

void TPicture::LoadFromFile(const QString& fileName)
{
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
    // OnChange may be empty.
    if (OnChange)
        OnChange(this);
}
