// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

// The window's icon: the six images of the icon the program file carries (16, 32
// and 48 pixels, each in 16 and 256 colors), and the larger hicolor images, so
// that the title bar, the task bar and the window switcher show it sharp at every
// size and on scaled screens.
[[nodiscard]] QIcon appIcon();
