#include "FontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

std::jthread ReadFontConfigurationAhead()
{
    // Fontconfig loads its configuration once per process, the first time it
    // is needed; Qt's font database finds it loaded.
    try {
        return std::jthread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt's font database loads it when it first
        // needs it, as it would without this.
        return {};
    }
}
