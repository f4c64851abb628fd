// SPDX-License-Identifier: MIT
#include "appicon.h"

#include "rawimage.h"

#include <QPixmap>

using namespace Qt::Literals::StringLiterals;

QIcon appIcon()
{
    // Of the two images of each small size, Qt shows the one with more colors.
    QIcon icon(u":/flendrax.ico"_s);
    // The larger ones are stored raw: the window system takes every size at once
    // when the window is shown, and decoding them would hold up the first frame.
    for (const int size : {64, 128, 256}) {
        const QImage image = rawImage(u":/icon%1.argb32"_s.arg(size), QSize(size, size),
                                      QImage::Format_ARGB32_Premultiplied);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
