// SPDX-License-Identifier: MIT
// Build tool: writes a picture's pixels as QImage::Format_ARGB32 holds them (one 32-bit word
// 0xAARRGGBB a pixel, the colors not multiplied by alpha, in this machine's byte order, row
// after row, nothing between rows), so that the program can show them straight from its own
// resources with nothing to decode. For an opaque picture these are also the words of
// Format_RGB32. The program runs where it is built, so the byte order is the same.
//     rawpixels picture.jpg picture.rgb32
// From a file of several pictures, such as an icon, a size picks the picture of that
// size with the most colors, the one Qt shows:
//     rawpixels flendrax.ico icon16.argb32 16
// A picture may also be one of Qt's own, which its styles draw with, such as
// :/qt-project.org/styles/commonstyle/images/fusion_groupbox.png.

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QStyleFactory>

#include <cstdio>

namespace {

// Of several pictures of a size in a Windows icon, the one with the most colors.
int colorDepth(const QImage &image) { return image.text(QStringLiteral("_q_icoOrigDepth")).toInt(); }

QImage readPicture(const QString &file, int size)
{
    QImageReader reader(file);
    if (size == 0)
        return reader.read();
    QImage chosen;
    for (int index = 0; index < reader.imageCount() && reader.jumpToImage(index); ++index) {
        const QImage image = reader.read();
        if (image.size() == QSize(size, size) && (chosen.isNull() || colorDepth(image) > colorDepth(chosen)))
            chosen = image;
    }
    return chosen;
}

} // namespace

int main(int argc, char *argv[])
{
    // For the image format plugins, which read the JPEG and the icon.
    const QCoreApplication app(argc, argv);
    // Qt's widgets library holds the styles' pictures and makes them known when
    // it is loaded, which using it makes sure of.
    [[maybe_unused]] const QStringList styles = QStyleFactory::keys();
    const QStringList arguments = QCoreApplication::arguments();
    bool valid = arguments.size() == 3 || arguments.size() == 4;
    const int size = valid && arguments.size() == 4 ? arguments.at(3).toInt(&valid) : 0;
    if (!valid || size < 0) {
        std::fputs("usage: rawpixels picture output [size]\n", stderr);
        return 2;
    }
    const QImage picture = readPicture(arguments.at(1), size).convertToFormat(QImage::Format_ARGB32);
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
