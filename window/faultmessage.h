// SPDX-License-Identifier: MIT
#pragma once

#include "pricing.h"

#include <QString>

// A plain sentence that tells the user what is wrong with the figures, for
// example: Color 2, inches used: "abc" is not a number.
// boxText is the text of the box the fault names, if it names one.
[[nodiscard]] QString faultMessage(const pricing::Fault &fault, const QString &boxText);

// What one of a row's three boxes holds, as messages and screen readers name
// it: "vinyl in yards", "price per roll" or "inches used".
[[nodiscard]] QString boxName(pricing::Box box);
