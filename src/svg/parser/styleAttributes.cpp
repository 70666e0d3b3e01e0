/*
 * Turns the fill, stroke and font attributes of one element into style properties on its node. An
 * apply function returns at once if its attributes are all absent; otherwise it appends a new
 * property and sets only the values it could read, so that the others are inherited. Keywords are
 * looked up in the tables below, and numbers and lengths go to the scanners. A paint reference is
 * looked up through the node, and an id it does not know is left in the property for later.
 */
#include "svg/parser/styleAttributes.h"

#include "svg/model/QSvgTinyDocument.h"
#include "svg/parser/Keyword.h"
#include "svg/parser/QSvgAttributes.h"
#include "svg/parser/colors.h"
#include "svg/parser/lengths.h"
#include "svg/parser/numbers.h"
#include "svg/ranges.h"
#include "svg/style/QSvgFillStyle.h"
#include "svg/style/QSvgFontStyle.h"
#include "svg/style/QSvgStrokeStyle.h"

namespace tyxsvg {
namespace {

constexpr Keyword<Qt::FillRule> kFillRules[] = {{u"evenodd", Qt::OddEvenFill}, {u"nonzero", Qt::WindingFill}};

// Qt::SvgMiterJoin treats the miter limit as SVG does, which Qt::MiterJoin does not.
constexpr Keyword<Qt::PenJoinStyle> kLineJoins[] = {
    {u"miter", Qt::SvgMiterJoin}, {u"round", Qt::RoundJoin}, {u"bevel", Qt::BevelJoin}};
constexpr Keyword<Qt::PenCapStyle> kLineCaps[] = {
    {u"butt", Qt::FlatCap}, {u"round", Qt::RoundCap}, {u"square", Qt::SquareCap}};
// Both words give a value: "none" stores false, which overrides an inherited non-scaling stroke,
// whereas an unknown word stores nothing.
constexpr Keyword<bool> kVectorEffects[] = {{u"non-scaling-stroke", true}, {u"none", false}};

// Neighbours differ by a factor of about 1.2 around medium: 12 * 1.2 = 14.4, and 12 / 1.2 = 10.
constexpr Keyword<qreal> kFontSizes[] = {{u"xx-small", 6.9}, {u"x-small", 8.3}, {u"small", 10},
                                         {u"medium", 12},    {u"large", 14.4},  {u"x-large", 17.3},
                                         {u"xx-large", 20.7}};
constexpr Keyword<QFont::Style> kFontStyles[] = {
    {u"normal", QFont::StyleNormal}, {u"italic", QFont::StyleItalic}, {u"oblique", QFont::StyleOblique}};
// The last two are markers, not weights. What they step from is known only while painting, so
// QSvgFontStyle::apply() resolves them.
constexpr Keyword<int> kFontWeights[] = {{u"normal", 400},
                                         {u"bold", 700},
                                         {u"bolder", QSvgFontStyle::kBolder},
                                         {u"lighter", QSvgFontStyle::kLighter}};
constexpr Keyword<QFont::Capitalization> kFontVariants[] = {{u"normal", QFont::MixedCase},
                                                            {u"small-caps", QFont::SmallCaps}};
constexpr Keyword<Qt::AlignmentFlag> kTextAnchors[] = {
    {u"start", Qt::AlignLeft}, {u"middle", Qt::AlignHCenter}, {u"end", Qt::AlignRight}};

// "inherit" counts as present here, so fill="inherit" alone still makes a property, though one
// with nothing set.
bool allAbsent(std::initializer_list<QStringView> values)
{
    return std::all_of(values.begin(), values.end(), [](QStringView value) { return value.isEmpty(); });
}

// Sets a server, an unresolved id or a brush. If the text is none of these, the style stays
// without a paint and the inherited one shows.
void readPaint(QSvgPaintStyle* style, QStringView text, const QSvgNode* node, const QSvgHandler* handler)
{
    TextCursor cursor(text);
    if (cursor.skip(u"url") && !cursor.atEnd()) {
        const QString id = urlFragmentId(cursor.rest());
        if (QSvgFillStyleProperty* server = node->styleProperty(id))
            style->setFillStyle(server);
        else
            style->setUnresolvedGradientId(id);
    } else if (text == QLatin1String("none")) {
        // A brush of Qt::NoBrush still counts as a paint for hasPaint(), so "none" replaces an
        // inherited colour instead of letting it through.
        style->setBrush(Qt::NoBrush);
    } else if (const std::optional<QColor> color = parseColorValue(text, handler)) {
        style->setBrush(*color);
    }
}

// Dashes and gaps must pair up, so an odd list is repeated: "5 3 2" becomes 5 3 2 5 3 2. An empty
// list stays empty, which the stroke style takes as solid.
QVector<qreal> parseDashArray(QStringView text)
{
    TextCursor cursor(text);
    const QVector<qreal> dashes = scanNumberList(cursor);
    return dashes.size() % 2 == 0 ? dashes : dashes + dashes;
}

// Tries a number first, then the keywords: "600" gives 600 and "bold" gives 700. Text that is
// neither gives no value, so the caller needs no isGiven().
std::optional<int> parseFontWeight(QStringView text)
{
    bool isNumber = false;
    const int weight = text.toString().toInt(&isNumber);
    return isNumber ? weight : lookUp(kFontWeights, text);
}

} // namespace

bool isGiven(QStringView value)
{
    return !value.isEmpty() && value != QLatin1String("inherit");
}

// Every part before the id is optional: "(#a)", "( #a)" and "#a" all give "a". Without a closing
// bracket the id runs to the end of the text.
QString urlFragmentId(QStringView reference)
{
    TextCursor cursor(reference);
    cursor.skipSpace();
    cursor.skip(u'(');
    cursor.skipSpace();
    cursor.skip(u'#');
    const QStringView rest = cursor.rest();
    return QStringView(rest.begin(), std::find(rest.begin(), rest.end(), QChar(u')'))).toString();
}

void applyFillAttributes(QSvgNode* node, const QSvgAttributes& given, const QSvgHandler* handler)
{
    if (allAbsent({given.fill, given.fillRule, given.fillOpacity}))
        return;
    auto* fill = new QSvgFillStyle;
    node->appendStyleProperty(fill);

    readPaint(fill, given.fill, node, handler);
    if (const auto rule = lookUp(kFillRules, given.fillRule))
        fill->setFillRule(*rule);
    // Without isGiven(), an absent value or "inherit" would be read as a number and hide the
    // inherited opacity. A value of 1.5 is stored as 1.
    if (isGiven(given.fillOpacity))
        fill->setFillOpacity(clampedToUnit(stringRefToNumber(given.fillOpacity)));
}

void applyStrokeAttributes(QSvgNode* node, const QSvgAttributes& given, const QSvgHandler* handler)
{
    if (allAbsent({given.stroke, given.strokeDashArray, given.strokeDashOffset, given.strokeLineCap,
                   given.strokeLineJoin, given.strokeMiterLimit, given.strokeOpacity, given.strokeWidth,
                   given.vectorEffect}))
        return;
    auto* stroke = new QSvgStrokeStyle;
    node->appendStyleProperty(stroke);

    readPaint(stroke, given.stroke, node, handler);
    if (isGiven(given.strokeWidth))
        stroke->setWidth(parseLengthValue(given.strokeWidth, handler).value);
    // Must come before the general case, since isGiven() is true for "none" and the word would be
    // scanned as a list of numbers.
    if (given.strokeDashArray == QLatin1String("none"))
        stroke->setDashArrayNone();
    else if (isGiven(given.strokeDashArray))
        stroke->setDashArray(parseDashArray(given.strokeDashArray));
    // Kept in user units; QSvgStrokeStyle divides it by the pen's width when it is applied.
    if (isGiven(given.strokeDashOffset))
        stroke->setDashOffset(stringRefToNumber(given.strokeDashOffset));
    if (const auto join = lookUp(kLineJoins, given.strokeLineJoin))
        stroke->setLineJoin(*join);
    if (const auto cap = lookUp(kLineCaps, given.strokeLineCap))
        stroke->setLineCap(*cap);
    if (const auto nonScaling = lookUp(kVectorEffects, given.vectorEffect))
        stroke->setVectorEffect(*nonScaling);
    if (isGiven(given.strokeMiterLimit))
        stroke->setMiterLimit(stringRefToNumber(given.strokeMiterLimit));
    if (isGiven(given.strokeOpacity))
        stroke->setOpacity(clampedToUnit(stringRefToNumber(given.strokeOpacity)));
}

void applyFontAttributes(QSvgNode* node, const QSvgAttributes& given, const QSvgHandler* handler)
{
    if (allAbsent({given.fontFamily, given.fontSize, given.fontStyle, given.fontWeight, given.fontVariant,
                   given.textAnchor}))
        return;
    // The SVG font can only be passed to the constructor, so it is looked up before the style is
    // made. A node without a document gets a style without one.
    QSvgTinyDocument* document = node->document();
    QSvgFont* svgFont = document ? document->svgFont(given.fontFamily.toString()) : nullptr;
    auto* font = svgFont ? new QSvgFontStyle(svgFont, document) : new QSvgFontStyle;
    node->appendStyleProperty(font);

    if (isGiven(given.fontFamily))
        font->setFamily(given.fontFamily.trimmed().toString());
    // A keyword wins over a length: "large" gives 14.4. The argument of value_or() is evaluated
    // either way, so the length parser runs for keywords too.
    if (isGiven(given.fontSize))
        font->setSize(
            lookUp(kFontSizes, given.fontSize).value_or(parseLengthValue(given.fontSize, handler).value));
    if (const auto style = lookUp(kFontStyles, given.fontStyle))
        font->setStyle(*style);
    if (const auto weight = parseFontWeight(given.fontWeight))
        font->setWeight(*weight);
    if (const auto variant = lookUp(kFontVariants, given.fontVariant))
        font->setVariant(*variant);
    if (const auto anchor = lookUp(kTextAnchors, given.textAnchor))
        font->setTextAnchor(*anchor);
}

} // namespace tyxsvg
