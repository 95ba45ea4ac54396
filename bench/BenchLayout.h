#pragma once
// Where the benchmarks find things on the 1280 x 1024 virtual screen. The
// values follow the Setup program's card definition, so that the bare Qt
// baseline puts its hover spot and its tool window where Setup has the
// ClockA circle and its popup window.

namespace BenchLayout {

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;

// The photograph and the ClockA circle on it.
constexpr int PhotoWidth = 600;
constexpr int PhotoHeight = 451;
constexpr int CircleLeft = 298;
constexpr int CircleTop = 113;
constexpr int CircleWidth = 29;
constexpr int CircleHeight = 19;

// The popup window of the ClockA group: the ClockPanel's place in the
// definition (391, 488) moved as far as the centred board image moves from
// its home (164, 123) in a maximised 1280 x 1024 window, and its client size
// (panel 204 x 68, text box 58, buttons and status strip 51).
constexpr int PopupLeft = 391 + (ScreenWidth - PhotoWidth) / 2 - 164;
constexpr int PopupTop = 488 + (ScreenHeight - PhotoHeight) / 2 - 123;
constexpr int PopupWidth = 204;
constexpr int PopupHeight = 68 + 58 + 51;

} // namespace BenchLayout
