/*
 * Makes an image node from an "image" element. The reference is decoded as inline base64 data if
 * it starts with "data", and is otherwise opened as a file name; both ways end in readWithin,
 * which asks the budget before decoding. A null image stands for failure throughout and leads to
 * no node.
 */
#include "svg/model/media.h"
#include "svg/parser/elements.h"
#include "svg/ranges.h"

#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QImageReader>

namespace tyxsvg {
namespace {

/// A few bytes can declare an image of gigabytes, so its size is looked at before it is decoded.
QImage readWithin(Budget& budget, QImageReader& reader)
{
    return budget.admitImage(reader.size()) ? reader.read() : QImage();
}

QImage readInlineImage(const QString& url, Budget& budget)
{
    const QLatin1String marker("base64,");
    // What precedes the marker, such as the media type, is not looked at; the reader is left to
    // detect the format from the bytes.
    const int index = url.lastIndexOf(marker);
    if (index < 0) {
        qDebug("QSvgHandler::createImageNode: Unrecognized inline image format!");
        return {};
    }
    QByteArray data = QByteArray::fromBase64(url.midRef(index + marker.size()).toLatin1());
    // The buffer refers to the array and the reader to the buffer, so they must be declared in
    // this order and outlive the read.
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    return readWithin(budget, reader);
}

QImage readImageFile(const QString& fileName, Budget& budget)
{
    const QFileInfo file(fileName);
    // A missing file is let through, since opening it fails without waiting.
    const bool mayBlock = file.exists() && !file.isFile(); // a pipe or a terminal
    if (fileName.isEmpty() || mayBlock)
        return {};
    QImageReader reader(fileName);
    return readWithin(budget, reader);
}

} // namespace

NodePointer createImageNode(const Element& element)
{
    const QString reference = element.text("xlink:href").trimmed().toString();
    Budget& budget = element.handler->budget();
    QImage image = reference.startsWith(QLatin1String("data")) ? readInlineImage(reference, budget)
                                                               : readImageFile(reference, budget);
    if (image.isNull()) {
        qDebug() << "couldn't create image from " << reference;
        return nullptr;
    }
    // Qt's raster painting handles premultiplied pixels faster than plain ARGB32.
    if (image.format() == QImage::Format_ARGB32)
        image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);

    const QRect target(truncated(element.number("x")), truncated(element.number("y")),
                       truncated(element.length("width").pixels()),
                       truncated(element.length("height").pixels()));
    return std::make_unique<QSvgImage>(element.parent, image, target);
}

} // namespace tyxsvg
