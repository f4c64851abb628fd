// SPDX-License-Identifier: MIT
// Build tool: writes a picture's pixels as QImage::Format_ARGB32_Premultiplied holds them
// (one 32-bit word 0xAARRGGBB a pixel, in this machine's byte order, row after row, nothing
// between rows), so that the program can show them straight from its own resources with
// nothing to decode. For an opaque picture these are also the words of Format_RGB32. The
// program runs where it is built, so the byte order is the same.
//     rawpixels picture.jpg picture.rgb32

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    // For the image format plugins, which read the JPEG.
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: rawpixels picture output\n", stderr);
        return 2;
    }
    const QImage picture = QImage(arguments.at(1)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        std::fprintf(stderr, "rawpixels: cannot read %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    QFile output(arguments.at(2));
    if (!output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "rawpixels: cannot write %s\n", qPrintable(arguments.at(2)));
        return 1;
    }
    const auto rowBytes = static_cast<qint64>(picture.width()) * 4;
    for (int y = 0; y < picture.height(); ++y)
        output.write(reinterpret_cast<const char *>(picture.constScanLine(y)), rowBytes);
    if (!output.flush() || output.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "rawpixels: cannot write %s\n", qPrintable(arguments.at(2)));
        return 1;
    }
    return 0;
}
