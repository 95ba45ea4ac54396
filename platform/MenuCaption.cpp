#include "MenuCaption.h"

#include <QAction>

namespace {
constexpr const char* CaptionProperty = "MenuCaption";
}

void SetMenuCaption(QAction* item, const QString& caption)
{
    item->setProperty(CaptionProperty, caption);
    item->setText(caption);
}

QString MenuCaption(const QAction* item)
{
    const QVariant caption = item->property(CaptionProperty);
    return caption.isValid() ? caption.toString() : item->text();
}
