/*
 * Turns a path into text and back through QDataStream. Decoding walks the bytes twice:
 * isWellFormed() checks their structure, and only then does QPainterPath read them with a second
 * stream.
 */
#include "svgscene/cache/pathText.h"

#include <QDataStream>

#include <cmath>

namespace {

/// QPainterPath takes no coordinate beyond this.
constexpr double kCoordinateLimit = 1e128;

/// QDataStream believes the element count and the element types that it reads, and so does QPainterPath.
bool isWellFormed(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    qint32 count = -1;
    stream >> count;

    // How many control elements the last curve still lacks. A move, a curve and its two data
    // elements leave it at 0, 2, 1, 0.
    int curveDataDue = 0;
    for (qint32 i = 0; i < count; ++i) {
        qint32 type = 0;
        double x = 0;
        double y = 0;
        stream >> type >> x >> y;
        const bool typeFits =
            curveDataDue > 0 ? type == QPainterPath::CurveToDataElement
                             : type >= QPainterPath::MoveToElement && type <= QPainterPath::CurveToElement;
        // Tested for each element, so that a huge count stops at the first read past the end. The
        // negated comparison also turns down NaN.
        if (stream.status() != QDataStream::Ok || !typeFits ||
            !(std::abs(x) < kCoordinateLimit && std::abs(y) < kCoordinateLimit))
            return false;
        curveDataDue = type == QPainterPath::CurveToElement ? 2 : qMax(curveDataDue - 1, 0);
    }

    qint32 subpathStart = 0;
    qint32 fillRule = Qt::OddEvenFill;
    if (count > 0)
        stream >> subpathStart >> fillRule;
    // A curve cut short, a negative count and surplus bytes all fail here.
    return count >= 0 && curveDataDue == 0 && stream.status() == QDataStream::Ok && stream.atEnd() &&
           (fillRule == Qt::OddEvenFill || fillRule == Qt::WindingFill);
}

} // namespace

QString encodePath(const QPainterPath& path)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << path;
    return QString::fromLatin1(bytes.toBase64());
}

std::optional<QPainterPath> decodePath(const QString& text)
{
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    if (!isWellFormed(bytes))
        return std::nullopt;
    QPainterPath path;
    QDataStream stream(bytes);
    stream >> path;
    return path;
}
