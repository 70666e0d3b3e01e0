/*
 * Turns the attributes of a colour or transform animation into an animation of the node around it.
 * Both readers first collect their keys, then call appendAnimation, which works out begin and end,
 * hands the animation to the parent node and passes the period to the handler. They set the keys
 * through the pointer that it returns, when the node already has the animation. Only the transform
 * reader can refuse an element, and it does so before anything has been added.
 */
#include "svg/model/QSvgTinyDocument.h"
#include "svg/parser/Keyword.h"
#include "svg/parser/colors.h"
#include "svg/parser/elements.h"
#include "svg/parser/numbers.h"
#include "svg/ranges.h"
#include "svg/style/animations.h"

namespace tyxsvg {
namespace {

constexpr int kValuesPerKey = QSvgAnimateTransform::kValuesPerKey;
constexpr int kSecond = 1000;

constexpr Keyword<QSvgAnimateTransform::TransformType> kTransformTypes[] = {
    {u"translate", QSvgAnimateTransform::Translate}, {u"scale", QSvgAnimateTransform::Scale},
    {u"rotate", QSvgAnimateTransform::Rotate},       {u"skewX", QSvgAnimateTransform::SkewX},
    {u"skewY", QSvgAnimateTransform::SkewY},
};

/// In milliseconds.
int unitOf(QStringView time, int fallback)
{
    // Tested first, as "ms" ends with "s" too.
    if (time.endsWith(u"ms"))
        return 1;
    return time.endsWith(u's') ? kSecond : fallback;
}

/// Makes an animation with the element's timing, and gives it to the node that the element stands in.
template <typename Animation>
Animation* appendAnimation(const Element& element)
{
    const QStringView beginText = element.text("begin").trimmed();
    const QStringView durationText = element.text("dur").trimmed();
    const int beginUnit = unitOf(beginText, kSecond);
    const int begin = truncated(stringRefToNumber(beginText) * beginUnit);
    // A duration without a unit takes that of the begin: after a begin in "ms", a dur of "500"
    // lasts 500 milliseconds, not 500 seconds.
    const int end = begin + truncated(stringRefToNumber(durationText) * unitOf(durationText, beginUnit));

    auto* animation = new Animation(begin, end);
    animation->setFreeze(element.is("fill", "freeze"));
    animation->setRepeatCount(element.is("repeatCount", "indefinite") ? -1
                                                                      : element.number("repeatCount", 1));

    element.parent->appendStyleProperty(animation, element.id());
    element.parent->document()->setAnimated(true);
    element.handler->setAnimPeriod(begin, end);
    return animation;
}

/// A list of numbers, filled up with zeros to a whole key.
QVector<qreal> scanKey(TextCursor& text)
{
    QVector<qreal> key = scanNumberList(text);
    key.resize(std::max(key.size(), kValuesPerKey));
    return key;
}

QVector<qreal> readKey(const Element& element, const char* name)
{
    TextCursor text(element.text(name));
    return scanKey(text);
}

/// Empty if the element gives no way to move.
QVector<qreal> readKeys(const Element& element)
{
    QVector<qreal> values;
    if (element.has("values")) {
        // Scanning stops at what is no number, such as the ";" after a key, and take() steps over
        // it. That step also brings the loop to its end on text without numbers.
        for (TextCursor text(element.text("values")); !text.atEnd(); text.take())
            values += scanKey(text);
    } else if (element.has("from") && element.has("to")) {
        values = readKey(element, "from") + readKey(element, "to");
    } else if (element.has("by")) {
        values = readKey(element, "from") + readKey(element, "by");
        // The last key becomes the sum of both: from 10 by 5 runs from 10 to 15. Without "from",
        // the "by" key stays as it was read.
        for (int i = values.size() - kValuesPerKey; element.has("from") && i < values.size(); ++i)
            values[i] += values[i - kValuesPerKey];
    }
    return values;
}

} // namespace

bool readColorAnimation(const Element& element)
{
    const QStringList keys =
        element.has("values") ? element.text("values").toString().split(u';')
                              : QStringList{element.text("from").toString(), element.text("to").toString()};
    QList<QColor> colors;
    // A key that is no colour keeps its place as an invalid QColor, so that there is one colour to
    // each key.
    for (const QString& key : keys)
        colors.append(parseColorValue(key, element.handler).value_or(QColor()));

    appendAnimation<QSvgAnimateColor>(element)->setArgs(element.is("attributeName", "fill"), colors);
    return true;
}

bool readTransformAnimation(const Element& element)
{
    const QVector<qreal> values = readKeys(element);
    const auto type = lookUp(kTransformTypes, element.text("type"));
    if (values.isEmpty() || !type)
        return false;

    // With neither attribute, the keys can only come from "by", which is an offset, and so is
    // added whatever "additive" says.
    const bool onlyBy = !element.has("values") && !element.has("from");
    const auto additive =
        onlyBy || element.is("additive", "sum") ? QSvgAnimateTransform::Sum : QSvgAnimateTransform::Replace;
    appendAnimation<QSvgAnimateTransform>(element)->setArgs(*type, additive, values);
    return true;
}

} // namespace tyxsvg
