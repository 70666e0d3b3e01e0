/*
 * Writes SVG drawings to a temporary folder, shows them in a window and grabs the result, while
 * painted() makes a picture with QPainter to compare it with.
 */
#include "SvgScene.h"

#include <QStandardPaths>

SvgScene::SvgScene()
{
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/cache.dscr");
    setResizeMode(SizeViewToRootObject);
}

QUrl SvgScene::write(const QByteArray& elements, const QByteArray& attributes)
{
    // A new name for each drawing keeps the files behind earlier URLs unchanged.
    QFile file(m_folder.filePath(QStringLiteral("drawing %1.svg").arg(++m_drawings)));
    file.open(QIODevice::WriteOnly);
    file.write("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' " +
               attributes + ">" + elements + "</svg>");
    return QUrl::fromLocalFile(file.fileName());
}

bool SvgScene::showDrawing(const QByteArray& elements, const QByteArray& qml)
{
    return loadText(
        "Item { width: 200; height: 200; TYXSvgItem { id: svg; width: 200; height: 200; source: '" +
        write(elements).toEncoded() + "'\n" + qml + "} }");
}

QImage SvgScene::pictureOf(QQuickWindow* window)
{
    // The first grab renders a frame that sets off the moves, the posted events deliver them, and
    // the second grab shows them.
    window->grabWindow();
    QCoreApplication::sendPostedEvents();
    return window->grabWindow();
}

QImage painted(const Painting& painting, int side)
{
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(side / 100.0, side / 100.0);
    painting(painter);
    painter.end();
    return picture;
}
