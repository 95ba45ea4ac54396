#include "FontConfiguration.h"

#include <fontconfig/fontconfig.h>

std::jthread ReadFontConfigurationAhead()
{
    // Fontconfig loads its configuration once per process, the first time it
    // is needed; Qt's font database finds it loaded.
    return std::jthread([] { FcInit(); });
}
