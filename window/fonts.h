#pragma once

#include "layout.h"

#include <QFont>

// The font a control asks for: the face the window was designed with, then
// look-alikes that a Linux desktop has, then the generic family of its kind.
[[nodiscard]] QFont fontFor(const layout::Font &font);
