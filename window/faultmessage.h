// SPDX-License-Identifier: MIT
#pragma once

#include "pricing.h"

#include <QString>

#include <optional>

// The box a fault points at: its row (1 to 3) and which of the row's three boxes.
struct FaultBox {
    int row = 1;
    pricing::Box box = pricing::Box::Yards;
};

// A plain sentence that tells the user what is wrong with the figures, for
// example: Color 2, inches used: "abc" is not a number.
// boxText is the text of the box that faultBox() names, if it names one.
[[nodiscard]] QString faultMessage(const pricing::Fault &fault, const QString &boxText);

// What one of a row's three boxes holds, as messages and screen readers name
// it: "vinyl in yards", "price per roll" or "inches used".
[[nodiscard]] QString boxName(pricing::Box box);

// The box the user should correct, or none when the figures as a whole are at fault.
[[nodiscard]] std::optional<FaultBox> faultBox(const pricing::Fault &fault);
