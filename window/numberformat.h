#pragma once

#include "pricing.h"

#include <QLocale>

// The decimal and grouping separators of a locale, as the pricing engine reads
// and writes numbers.
[[nodiscard]] pricing::NumberFormat numberFormat(const QLocale &locale);
