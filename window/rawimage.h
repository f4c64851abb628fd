// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

// A picture that the build stored in the program as raw pixels (see
// resources/rawpixels.cpp), shown in place: nothing to decode and no copy. A
// null image if the resource is missing or not what the caller expects.
[[nodiscard]] QImage rawImage(const QString &resource, QSize size, QImage::Format format);
