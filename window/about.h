// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What Help > About says: the program and its version, what it is for, who holds
// the copyright and under which license it may be shared.
[[nodiscard]] QString aboutText();
