/*
 * Copies every format of a drag's data into a map, with valueOf() choosing the form of each, so
 * that the resulting object no longer needs the QMimeData.
 */
#include "input/tyxMimeData.h"

#include <QMimeData>
#include <QUrl>

#include <utility>

namespace {

QVariant valueOf(const QMimeData& data, const QString& format)
{
    if (format == QLatin1String("text/uri-list"))
        return QVariant::fromValue(data.urls());

    const QByteArray bytes = data.data(format);
    if (!format.startsWith(QLatin1String("semicolon-separated-list/")))
        return bytes;

    // Some sources send the terminating zero along, so the text ends at the first one.
    QStringList items = QString::fromUtf8(bytes.constData()).split(QLatin1Char(';'));
    // Doubled and trailing separators leave empty strings: "a;;b;" splits into four items, of
    // which "a" and "b" stay.
    items.removeAll(QString());
    return items;
}

} // namespace

tyxMimeData::tyxMimeData(QVariantMap formats, QObject* parent)
    : QObject(parent), m_formats(std::move(formats))
{}

tyxMimeData* createMimeData(const QMimeData* data, QObject* parent)
{
    QVariantMap values;
    if (data) {
        const QStringList formats = data->formats();
        for (const QString& format : formats)
            values.insert(format, valueOf(*data, format));
    }
    // With a null parent, the caller has to own the result.
    return new tyxMimeData(std::move(values), parent);
}
