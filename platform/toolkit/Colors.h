#pragma once
// Colours as the components store them: a 32-bit value with red in the low
// byte, then green, then blue ($00BBGGRR). A value with the top bit set names
// a system colour by its index in the low byte; it is taken from the
// application's palette when the colour is drawn, so it follows the desktop
// theme.

#include <QColor>
#include <QRgb>
#include <cstdint>

using TColor = std::int32_t;

// Builds an ordinary colour from its components.
constexpr TColor MakeColor(int red, int green, int blue)
{
    return TColor((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

// Names a system colour by its index.
constexpr TColor SystemColor(int index)
{
    return TColor(0x80000000u | std::uint32_t(index & 0xFF));
}

inline constexpr TColor clBlack = MakeColor(0x00, 0x00, 0x00);
inline constexpr TColor clMaroon = MakeColor(0x80, 0x00, 0x00);
inline constexpr TColor clGreen = MakeColor(0x00, 0x80, 0x00);
inline constexpr TColor clOlive = MakeColor(0x80, 0x80, 0x00);
inline constexpr TColor clNavy = MakeColor(0x00, 0x00, 0x80);
inline constexpr TColor clPurple = MakeColor(0x80, 0x00, 0x80);
inline constexpr TColor clTeal = MakeColor(0x00, 0x80, 0x80);
inline constexpr TColor clGray = MakeColor(0x80, 0x80, 0x80);
inline constexpr TColor clSilver = MakeColor(0xC0, 0xC0, 0xC0);
inline constexpr TColor clRed = MakeColor(0xFF, 0x00, 0x00);
inline constexpr TColor clLime = MakeColor(0x00, 0xFF, 0x00);
inline constexpr TColor clYellow = MakeColor(0xFF, 0xFF, 0x00);
inline constexpr TColor clBlue = MakeColor(0x00, 0x00, 0xFF);
inline constexpr TColor clFuchsia = MakeColor(0xFF, 0x00, 0xFF);
inline constexpr TColor clAqua = MakeColor(0x00, 0xFF, 0xFF);
inline constexpr TColor clWhite = MakeColor(0xFF, 0xFF, 0xFF);

// System colours ($80000000 + index).
inline constexpr TColor clScrollBar = SystemColor(0);
inline constexpr TColor clBackground = SystemColor(1);
inline constexpr TColor clActiveCaption = SystemColor(2);
inline constexpr TColor clInactiveCaption = SystemColor(3);
inline constexpr TColor clMenu = SystemColor(4);
inline constexpr TColor clWindow = SystemColor(5);
inline constexpr TColor clWindowFrame = SystemColor(6);
inline constexpr TColor clMenuText = SystemColor(7);
inline constexpr TColor clWindowText = SystemColor(8);
inline constexpr TColor clCaptionText = SystemColor(9);
inline constexpr TColor clHighlight = SystemColor(13);
inline constexpr TColor clHighlightText = SystemColor(14);
inline constexpr TColor clBtnFace = SystemColor(15);
inline constexpr TColor clBtnShadow = SystemColor(16);
inline constexpr TColor clGrayText = SystemColor(17);
inline constexpr TColor clBtnText = SystemColor(18);
inline constexpr TColor clInactiveCaptionText = SystemColor(19);
inline constexpr TColor clBtnHighlight = SystemColor(20);
inline constexpr TColor cl3DDkShadow = SystemColor(21);
inline constexpr TColor cl3DLight = SystemColor(22);
inline constexpr TColor clInfoText = SystemColor(23);
inline constexpr TColor clInfoBk = SystemColor(24);

inline constexpr bool IsSystemColor(TColor color)
{
    return color < 0;
}

// The colour as an opaque pixel value (0xFFRRGGBB). A system colour without
// a counterpart in the palette gives black.
QRgb ColorToRgb(TColor color);

QColor ColorToQColor(TColor color);
