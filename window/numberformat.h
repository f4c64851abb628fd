// SPDX-License-Identifier: MIT
#pragma once

#include "pricing.h"

#include <QLocale>

// How a locale writes numbers, as the pricing engine reads and writes them: its
// decimal and grouping separators and its grouping, read from the locale, and
// what people type for separators that are hard to type, and its own digits.
[[nodiscard]] pricing::NumberFormat numberFormat(const QLocale &locale);
