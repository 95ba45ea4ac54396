/*
 * Derives a Qt platform name from environment variables and exports it only when one results.
 */
#include "PlatformChoice.h"

QString ChosenPlatform(const QProcessEnvironment& environment)
{
    // A variable set to nothing counts as unset, so an empty DISPLAY yields no choice.
    const auto isSet = [&](const char* name) { return !environment.value(name).isEmpty(); };
    if (isSet("QT_QPA_PLATFORM") || !isSet("DISPLAY"))
        return {};
    // Either sign suffices.
    const bool wayland =
        isSet("WAYLAND_DISPLAY") || environment.value("XDG_SESSION_TYPE").compare("wayland", Qt::CaseInsensitive) == 0;
    return wayland ? "xcb" : QString();
}

void ChoosePlatform()
{
    const QString platform = ChosenPlatform(QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.toLatin1());
}
