// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

// The window's icon: the 16-, 32- and 48-pixel images of the icon the program file
// carries (of its two images of each size, the one in 256 colors), and the larger
// hicolor images, so that the title bar, the task bar and the window switcher show
// it sharp at every size and on scaled screens.
[[nodiscard]] QIcon appIcon();
