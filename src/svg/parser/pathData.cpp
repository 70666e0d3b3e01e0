#include "svg/parser/pathData.h"

#include "svg/parser/arcs.h"
#include "svg/parser/numbers.h"
#include "svg/ranges.h"

namespace tyxsvg {
namespace {

constexpr int kArcValues = 7;
constexpr int kLargeArcFlag = 3;
constexpr int kSweepFlag = 4;

/// How many values one step of a command takes; 0 for an unknown command.
int valuesPerStep(char16_t command)
{
    switch (command) {
    case u'H':
    case u'V':
    case u'Z':
        return 1;
    case u'M':
    case u'L':
    case u'T':
        return 2;
    case u'S':
    case u'Q':
        return 4;
    case u'C':
        return 6;
    case u'A':
        return kArcValues;
    default:
        return 0;
    }
}

/// Whether the flag of an arc is written as its one character. A "0" or "1" that a point or an exponent
/// follows is a flag written as a longer number, as in "1.0", unless it follows a flag of that one character
/// directly: then the two are a minified pair, and what follows the second is the end point, as in "01.5.5".
bool atOneCharacterFlag(const TextCursor& text, bool followsOneCharacterFlag)
{
    const QStringView rest = text.rest();
    if (rest.isEmpty() || (rest[0] != u'0' && rest[0] != u'1'))
        return false;
    if (followsOneCharacterFlag || rest.size() == 1)
        return true;
    return rest[1] != u'.' && rest[1] != u'e' && rest[1] != u'E';
}

/// Reads the values of an arc command. Each flag is one character, and minifiers leave out what separates it
/// from what follows: "a7 7 0 100 14" has the flags 1 and 0 and the end point (0, 14).
void scanArcValues(TextCursor& text, NumberArray& values)
{
    text.skipSpace();
    bool afterOneCharacterFlag = false;
    while (canStartNumber(text)) {
        const int slot = values.size() % kArcValues;
        const bool isFlag = slot == kLargeArcFlag || slot == kSweepFlag;
        if (isFlag && atOneCharacterFlag(text, slot == kSweepFlag && afterOneCharacterFlag)) {
            values.append(text.take() - u'0');
            afterOneCharacterFlag = slot == kLargeArcFlag && atOneCharacterFlag(text, true);
        } else {
            values.append(scanNumber(text));
            afterOneCharacterFlag = false;
        }
        text.skipSeparator();
    }
}

/// Carries out commands, given in upper case, and remembers what the next one needs of those before.
class PathBuilder
{
public:
    explicit PathBuilder(QPainterPath& path) : m_path(path) {}

    void run(char16_t command, bool relative, const NumberArray& values)
    {
        const int stride = valuesPerStep(command);
        for (int i = 0; i + stride <= values.size(); i += stride) {
            step(command, relative ? m_current : QPointF(), values.data() + i);
            m_previous = command;
            if (command == u'M')
                command = u'L';
        }
        if (command == u'M') // even a move that lacks a value separates two curves
            m_previous = command;
    }

private:
    void step(char16_t command, QPointF origin, const qreal* values)
    {
        const auto point = [&](int index) { return origin + QPointF(values[index], values[index + 1]); };
        switch (command) {
        case u'M':
            m_subpathStart = m_current = point(0);
            m_path.moveTo(m_current);
            break;
        case u'L':
            lineTo(point(0));
            break;
        case u'H':
            lineTo({origin.x() + values[0], m_current.y()});
            break;
        case u'V':
            lineTo({m_current.x(), origin.y() + values[0]});
            break;
        case u'C':
            cubicTo(point(0), point(2), point(4));
            break;
        case u'S':
            cubicTo(smoothControl(u'C', u'S'), point(0), point(2));
            break;
        case u'Q':
            quadTo(point(0), point(2));
            break;
        case u'T':
            quadTo(smoothControl(u'Q', u'T'), point(0));
            break;
        case u'A':
            appendArcSegments(m_path, values[0], values[1], values[2], truncated(values[3]),
                              truncated(values[4]), point(5), m_current);
            m_current = point(5);
            break;
        case u'Z':
            m_path.closeSubpath();
            m_current = m_subpathStart;
            break;
        }
    }

    /// The last control point mirrored, if the step before was a curve of the same kind.
    QPointF smoothControl(char16_t curve, char16_t smoothCurve) const
    {
        return m_previous == curve || m_previous == smoothCurve ? 2 * m_current - m_control : m_current;
    }

    void lineTo(const QPointF& end)
    {
        m_path.lineTo(end);
        m_current = end;
    }

    void cubicTo(const QPointF& first, const QPointF& second, const QPointF& end)
    {
        m_path.cubicTo(first, second, end);
        m_control = second;
        m_current = end;
    }

    void quadTo(const QPointF& control, const QPointF& end)
    {
        m_path.quadTo(control, end);
        m_control = control;
        m_current = end;
    }

    QPainterPath& m_path;
    QPointF m_current;
    QPointF m_subpathStart;
    QPointF m_control;
    char16_t m_previous = 0;
};

} // namespace

bool parsePathData(QStringView data, QPainterPath& path)
{
    PathBuilder builder(path);
    TextCursor text(data);
    NumberArray values;
    for (text.skipSpace(); !text.atEnd(); text.skipSpace()) {
        const char16_t letter = text.take();
        const bool relative = letter >= u'a' && letter <= u'z';
        const char16_t command = relative ? char16_t(letter - u'a' + u'A') : letter;

        values.clear();
        if (command == u'A')
            scanArcValues(text, values);
        else
            scanNumberArray(text, values);
        if (command == u'Z') // it needs no values, and closes once more for each that it has
            values.append(0);
        if (values.isEmpty())
            continue;
        if (valuesPerStep(command) == 0)
            return false;
        builder.run(command, relative, values);
    }
    return true;
}

QPainterPath outlineFromPathData(QStringView data)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    parsePathData(data, path);
    return path;
}

} // namespace tyxsvg
