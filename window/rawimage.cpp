// SPDX-License-Identifier: MIT
#include "rawimage.h"

#include <QResource>

QImage rawImage(const QString &resource, QSize size, QImage::Format format)
{
    const QResource pixels(resource);
    const uchar *data = pixels.data();
    const qsizetype rowBytes = size.width() * qsizetype(sizeof(QRgb));
    // Only an uncompressed resource holds the pixels themselves.
    if (!data || pixels.compressionAlgorithm() != QResource::NoCompression
        || pixels.size() != rowBytes * size.height())
        return {};
    const QImage image(data, size.width(), size.height(), rowBytes, format);
    // QImage reads a whole pixel at a time.
    return reinterpret_cast<quintptr>(data) % alignof(QRgb) == 0 ? image : image.copy();
}
