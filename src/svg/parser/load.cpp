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
    // The reader reads none of a file that is refused; the reason tells where, or there is a line for it.
    if (!document && !handler.refusal().isEmpty() && handler.refusalLine() == 0) {
        qWarning("Cannot read file '%s', because: %s", qPrintable(fileName), qPrintable(handler.refusal()));
    } else if (!document) {
        const int line =
            handler.refusalLine() > 0 ? handler.refusalLine() : int(handler.reader().lineNumber());
        qWarning("Cannot read file '%s', because: %s (line %d)", qPrintable(fileName),
                 qPrintable(handler.reader().errorString()), line);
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
