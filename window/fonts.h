// SPDX-License-Identifier: MIT
#pragma once

#include "layout.h"

#include <QFont>

// The font a control asks for: the face the window was designed with where it
// is installed, otherwise a look-alike that Linux desktops have and that the
// program brings along on Windows; the generic family of its kind after that.
[[nodiscard]] QFont fontFor(const layout::Font &font);
