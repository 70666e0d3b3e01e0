/*
 * Reads a list of transforms into one matrix. parseTransformList() passes the matrix so far to
 * withNextItem(), which scans a name and its bracketed values, picks the entry of kForms that fits
 * both, and returns the extended matrix, or nothing to end the loop.
 */
#include "svg/parser/transformList.h"

#include "svg/parser/numbers.h"
#include "svg/ranges.h"

#include <QtMath>

#include <optional>

namespace tyxsvg {
namespace {

// QMatrix::shear() takes a factor, not an angle: 45 degrees give 1.
qreal slope(qreal degrees)
{
    return std::tan(qDegreesToRadians(degrees));
}

struct Form
{
    QStringView name;
    int valueCount;
    void (*apply)(QMatrix& matrix, const qreal* values);
};

// Each entry multiplies from the left, so the last item of a list acts on a point first:
// "translate(10) scale(2)" takes x = 3 to 6 and then to 16.
constexpr Form kForms[] = {
    {u"matrix", 6, [](QMatrix& m, const qreal* v) { m = QMatrix(v[0], v[1], v[2], v[3], v[4], v[5]) * m; }},
    {u"translate", 1, [](QMatrix& m, const qreal* v) { m.translate(v[0], 0); }},
    {u"translate", 2, [](QMatrix& m, const qreal* v) { m.translate(v[0], v[1]); }},
    {u"rotate", 1, [](QMatrix& m, const qreal* v) { m.rotate(v[0]); }},
    {u"rotate", 3,
     [](QMatrix& m, const qreal* v) { m.translate(v[1], v[2]).rotate(v[0]).translate(-v[1], -v[2]); }},
    {u"scale", 1, [](QMatrix& m, const qreal* v) { m.scale(v[0], v[0]); }},
    {u"scale", 2, [](QMatrix& m, const qreal* v) { m.scale(v[0], v[1]); }},
    {u"skewX", 1, [](QMatrix& m, const qreal* v) { m.shear(slope(v[0]), 0); }},
    {u"skewY", 1, [](QMatrix& m, const qreal* v) { m.shear(0, slope(v[0])); }},
};

QStringView scanName(TextCursor& text)
{
    const QStringView start = text.rest();
    while (QChar::isLetter(text.peek()))
        text.take();
    // What was taken is the start less what remains: "scale(2)" less the 3 characters of "(2)" is
    // "scale".
    return start.chopped(text.rest().size());
}

/// The matrix with the next item put in front of it.
std::optional<QMatrix> withNextItem(QMatrix matrix, TextCursor& text)
{
    while (text.peek() == u',' || QChar::isSpace(text.peek()))
        text.take();
    const QStringView name = scanName(text);
    text.skipSpace();
    // The normal end of the list also leaves here, with an empty name and no bracket.
    if (!text.skip(u'('))
        return std::nullopt;
    NumberArray values;
    scanNumberArray(text, values);
    if (!text.skip(u')'))
        return std::nullopt;

    for (const Form& form : kForms) {
        // The count is part of the key: "rotate(30 5)" has two values, fits no form and ends the
        // list.
        if (form.valueCount == values.size() && form.name == name) {
            form.apply(matrix, values.data());
            return isWithin(QTransform(matrix), kLargestNumber) ? std::optional(matrix) : std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

QMatrix parseTransformList(QStringView text)
{
    QMatrix matrix;
    TextCursor cursor(text);
    while (const std::optional<QMatrix> next = withNextItem(matrix, cursor))
        matrix = *next;
    return matrix;
}

} // namespace tyxsvg
