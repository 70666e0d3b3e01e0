// QSvgTinyDocument::load() lives here so that the model does not depend on the parser.

#include "svg/model/QSvgTinyDocument.h"
#include "svg/parser/QSvgHandler.h"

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
    if (!document && !handler.refusal().isEmpty()) { // the reader read none of it; the reason tells where
        qWarning("Cannot read file '%s', because: %s", qPrintable(fileName), qPrintable(handler.refusal()));
    } else if (!document) {
        qWarning("Cannot read file '%s', because: %s (line %d)", qPrintable(fileName),
                 qPrintable(handler.reader().errorString()), int(handler.reader().lineNumber()));
    }
    return document;
}

QSvgTinyDocument* QSvgTinyDocument::load(const QByteArray& contents)
{
    return takeFrom(QSvgHandler(contents));
}

QSvgTinyDocument* QSvgTinyDocument::load(QXmlStreamReader* reader)
{
    return takeFrom(QSvgHandler(reader));
}

} // namespace tyxsvg
