// SPDX-License-Identifier: MIT
#pragma once

// Tells Qt, once, how a screen reader should see what the window draws its own
// way: the charge label is a notification, spoken when a charge is shown and
// with the charge for a braille display inside; the line edits read their whole
// text; and the drawn lines are left out of the accessibility tree.
void installAccessibility();
