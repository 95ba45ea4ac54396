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

// The help window Setup shows at the start: its client (305 x 138, the rich
// text 73 high at 24, the Start button 173 x 25 at 105, 8 below it) scaled by
// the screen's size against 800 x 450, here 1.6, and its controls following.
constexpr int HelpWidth = 488;
constexpr int HelpHeight = 221;
constexpr int HelpTextTop = 24;
constexpr int HelpTextHeight = HelpHeight - 138 + 73;
constexpr int StartButtonWidth = 173;
constexpr int StartButtonHeight = 25;
constexpr int StartButtonTop = HelpHeight - 8 - StartButtonHeight;

// The support window Setup builds with it and keeps hidden.
constexpr int SupportWidth = 305;
constexpr int SupportHeight = 122;

} // namespace BenchLayout
