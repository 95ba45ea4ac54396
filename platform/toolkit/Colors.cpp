#include "Colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <optional>

namespace {

struct PaletteEntry {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Where each system colour is found in a Qt palette.
std::optional<PaletteEntry> PaletteEntryOf(int index)
{
    switch (index) {
    case 0: return PaletteEntry{QPalette::Active, QPalette::Mid};                // scroll bar
    case 1: return PaletteEntry{QPalette::Active, QPalette::Window};             // desktop
    case 2: return PaletteEntry{QPalette::Active, QPalette::Highlight};          // active caption
    case 3: return PaletteEntry{QPalette::Inactive, QPalette::Mid};              // inactive caption
    case 4: return PaletteEntry{QPalette::Active, QPalette::Window};             // menu
    case 5: return PaletteEntry{QPalette::Active, QPalette::Base};               // window
    case 6: return PaletteEntry{QPalette::Active, QPalette::Shadow};             // window frame
    case 7: return PaletteEntry{QPalette::Active, QPalette::WindowText};         // menu text
    case 8: return PaletteEntry{QPalette::Active, QPalette::Text};               // window text
    case 9: return PaletteEntry{QPalette::Active, QPalette::HighlightedText};    // caption text
    case 13: return PaletteEntry{QPalette::Active, QPalette::Highlight};         // highlight
    case 14: return PaletteEntry{QPalette::Active, QPalette::HighlightedText};   // highlight text
    case 15: return PaletteEntry{QPalette::Active, QPalette::Button};            // button face
    case 16: return PaletteEntry{QPalette::Active, QPalette::Dark};              // button shadow
    case 17: return PaletteEntry{QPalette::Disabled, QPalette::Text};            // grey text
    case 18: return PaletteEntry{QPalette::Active, QPalette::ButtonText};        // button text
    case 19: return PaletteEntry{QPalette::Inactive, QPalette::HighlightedText}; // inactive caption text
    case 20: return PaletteEntry{QPalette::Active, QPalette::Light};             // button highlight
    case 21: return PaletteEntry{QPalette::Active, QPalette::Shadow};            // 3D dark shadow
    case 22: return PaletteEntry{QPalette::Active, QPalette::Midlight};          // 3D light
    case 23: return PaletteEntry{QPalette::Active, QPalette::ToolTipText};       // hint text
    case 24: return PaletteEntry{QPalette::Active, QPalette::ToolTipBase};       // hint background
    default: return std::nullopt;
    }
}

} // namespace

QRgb ColorToRgb(TColor color)
{
    if (IsSystemColor(color)) {
        const auto entry = PaletteEntryOf(color & 0xFF);
        if (!entry)
            return qRgb(0, 0, 0);
        return QGuiApplication::palette().color(entry->group, entry->role).rgb();
    }
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QColor ColorToQColor(TColor color)
{
    return QColor::fromRgb(ColorToRgb(color));
}
