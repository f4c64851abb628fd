// SPDX-License-Identifier: MIT
#include "windowsize.h"

#include <algorithm>

QSize fittedWindowSize(QSize wanted, QSize room, int scrollBarExtent)
{
    QSize size = wanted.boundedTo(room);
    // A cut height brings a vertical scroll bar, so the width grows by its extent: wanted 400x600,
    // room 500x500, extent 16 gives 416x500.
    if (size.height() < wanted.height())
        size.setWidth(std::min(wanted.width() + scrollBarExtent, room.width()));
    // This tests the width as adjusted above, so only a width still short of the wanted one adds
    // room for a horizontal bar.
    if (size.width() < wanted.width())
        size.setHeight(std::min(wanted.height() + scrollBarExtent, room.height()));
    return size;
}
