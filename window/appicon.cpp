// SPDX-License-Identifier: MIT
#include "appicon.h"

#include "rawimage.h"

#include <QPixmap>

using namespace Qt::Literals::StringLiterals;

QIcon appIcon()
{
    // Every size is stored raw, in the form the window system takes: it is
    // handed them all at once when the window is shown, and decoding or
    // converting them would hold up the first frame. The pixmaps show the
    // stored pixels in place. Of the two images of each small size in the
    // program's icon file, the build keeps the one with more colors, which Qt
    // would show.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QImage image = rawImage(u":/icon%1.argb32"_s.arg(size), QSize(size, size),
                                      QImage::Format_ARGB32);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
    }
    return icon;
}
