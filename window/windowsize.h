// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QSize>

// Room for the title bar and borders that a window manager puts round a window;
// the real ones are known only once the window is on screen.
inline constexpr QMargins assumedFrame{4, 40, 4, 4};

// The size a new window opens at: the size it wants, within the room the screen
// leaves it (the available area less the frame). Where one side must be cut, a
// scroll bar runs along the other; that side grows by the bar's width where the
// room allows, so that it needs no scroll bar of its own.
[[nodiscard]] QSize fittedWindowSize(QSize wanted, QSize room, int scrollBarExtent);
