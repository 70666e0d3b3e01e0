/*
 * Loads the bytes and, if they make a drawing, draws it whole and then the element "a" alone,
 * ending the program on a view box that is not finite.
 */
#include "exercise.h"

#include "svg/model/QSvgTinyDocument.h"

#include <QImage>
#include <QPainter>

#include <memory>

bool exercise(const QByteArray& contents)
{
    const std::unique_ptr<tyxsvg::QSvgTinyDocument> document(tyxsvg::QSvgTinyDocument::load(contents));
    if (!document)
        return false;

    const QRectF viewBox = document->viewBox();
    // An infinity or NaN in any of the four carries into the sum; opposite infinities give NaN.
    if (!qIsFinite(viewBox.x() + viewBox.y() + viewBox.width() + viewBox.height()))
        qFatal("The view box is not finite");

    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    document->draw(&painter);
    if (document->elementExists(QStringLiteral("a")))
        document->draw(&painter, QStringLiteral("a"));
    return true;
}
