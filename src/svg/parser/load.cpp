// QSvgTinyDocument::load() lives here so that the model does not depend on the parser.

#include "svg/model/QSvgTinyDocument.h"
#include "svg/parser/QSvgHandler.h"

#include <QBuffer>
#include <QFile>

namespace tyxsvg {

QSvgTinyDocument* QSvgTinyDocument::takeFrom(const QSvgHandler& handler)
{
    std::unique_ptr<QSvgTinyDocument> document(handler.document());
    if (!document || handler.reader().hasError())
        return nullptr;
    document->m_animationDuration = handler.animationDuration();
    return document.release();
}

QSvgTinyDocument* QSvgTinyDocument::load(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Cannot open file '%s', because: %s", qPrintable(fileName), qPrintable(file.errorString()));
        return nullptr;
    }

    const QSvgHandler handler(&file);
    QSvgTinyDocument* document = takeFrom(handler);
    if (!document) {
        qWarning("Cannot read file '%s', because: %s (line %d)", qPrintable(fileName),
                 qPrintable(handler.reader().errorString()), int(handler.reader().lineNumber()));
    }
    return document;
}

QSvgTinyDocument* QSvgTinyDocument::load(const QByteArray& contents)
{
    // A reader decodes a device piece by piece, but a byte array all at once.
    QBuffer buffer;
    buffer.setData(contents);
    buffer.open(QIODevice::ReadOnly);
    return takeFrom(QSvgHandler(&buffer));
}

QSvgTinyDocument* QSvgTinyDocument::load(QXmlStreamReader* reader)
{
    return takeFrom(QSvgHandler(reader));
}

} // namespace tyxsvg
