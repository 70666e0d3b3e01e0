/*
 * Parses small SVG fragments and checks the style that a node ends up with once its own attributes
 * have been combined with those of the groups around it. Many tests go through nested(), which
 * takes two attribute strings and yields a ResolvedStyle; the data-driven ones get these strings
 * from their rows. The tests at the end go below the resolved style and look at the property
 * objects that nodes hold, some of them added after parsing.
 */
#include "Drawing.h"

#include "svg/style/painterStyles.h"

#include <QTest>

using namespace tyxsvg;

namespace {

/// What a node with the inner attributes sees inside a group with the outer ones.
ResolvedStyle nested(const QString& outer, const QString& inner)
{
    // The node of interest has the id 'n', as in the other drawings here whose style() is asked
    // for without an id.
    return Drawing("<g " + outer + "><g id='n' " + inner + "/></g>").style();
}

} // namespace

/// Presentation attributes, and how they are inherited. Drawing::style() checks each revert as well.
class tst_Styles : public QObject
{
    Q_OBJECT

private slots:
    // A row name is itself the attribute string of the inner group, with "paint" in place of fill
    // or stroke. Red as the result means that the inner attributes left the inherited paint as it
    // was.
    void paint_data()
    {
        QTest::addColumn<QBrush>("brush");
        const QBrush inherited(Qt::red);
        QTest::newRow("") << inherited;
        QTest::newRow("paint='inherit'") << inherited;
        QTest::newRow("paint='#abcd'") << inherited;
        QTest::newRow("paint-opacity='1' style='paint:blue'") << inherited;
        QTest::newRow("paint='none'") << QBrush();
        QTest::newRow("paint='blue'") << QBrush(Qt::blue);
        // The colour comes from color='lime' on the outer group, which is the same green as
        // Qt::green.
        QTest::newRow("paint='currentColor'") << QBrush(Qt::green);
        // An opacity of 0.2 becomes an alpha of 0.2 * 255 = 51.
        QTest::newRow("paint='currentColor' color='blue' color-opacity='0.2'")
            << QBrush(QColor(0, 0, 255, 51));
        // An opacity with trailing characters is dropped as a whole, so blue stays opaque.
        QTest::newRow("paint='currentColor' color='blue' color-opacity='0.5x'") << QBrush(Qt::blue);
    }

    void paint()
    {
        const QString outer = "color='lime' fill='red' stroke='red'";
        // The replacement reaches each occurrence: paint-opacity='1' style='paint:blue' turns into
        // fill-opacity='1' style='fill:blue'.
        QTEST(nested(outer, QString(QTest::currentDataTag()).replace("paint", "fill")).brush, "brush");
        QTEST(nested(outer, QString(QTest::currentDataTag()).replace("paint", "stroke")).pen.brush(),
              "brush");
    }

    void currentColorEndsWithItsElement()
    {
        // Blue belongs to a group that has closed before n starts, so n must see the red of its
        // parent. The element odd is unknown to SVG and must not upset the nesting. Outside the
        // red group the colour is back at the initial black.
        const Drawing drawing(
            "<g color='red'><g color='blue'><g/></g><odd/><g id='n' fill='currentColor'/></g>"
            "<g id='outside' fill='currentColor'/>");
        QCOMPARE(drawing.style().brush.color(), QColor(Qt::red));
        QCOMPARE(drawing.style("outside").brush.color(), QColor(Qt::black));
    }

    void opacities()
    {
        const auto seen = [](const char* inner) {
            const ResolvedStyle style =
                nested("opacity='0.5' fill-opacity='0.3' stroke-opacity='0.4'", inner);
            return QVector<qreal>{style.opacity, style.extra.fillOpacity, style.extra.strokeOpacity};
        };
        // Group opacity multiplies, 0.5 * 0.5 = 0.25, while the other two replace the inherited
        // value and are clamped to the range from 0 to 1.
        QCOMPARE(seen("opacity=' 0.5 ' fill-opacity='1.5' stroke-opacity='-2'"),
                 QVector<qreal>({0.25, 1, 0}));
        QCOMPARE(seen("opacity='0.5x' fill-opacity='inherit' stroke='red'"), QVector<qreal>({0.5, 0.3, 0.4}));
        // Not a number counts as 0, and a value too large for a double ends at the upper bound.
        QCOMPARE(seen("opacity='nan' fill-opacity='1e999' stroke-opacity='.1'"), QVector<qreal>({0, 1, 0.1}));
    }

    void penShape()
    {
        const auto seen = [](const char* inner) {
            const QPen pen = nested("stroke-width='3mm' stroke-linecap='round' stroke-linejoin='miter' "
                                    "stroke-miterlimit='7' vector-effect='non-scaling-stroke'",
                                    inner)
                                 .pen;
            return std::tuple(pen.widthF(), pen.capStyle(), pen.joinStyle(), pen.miterLimit(),
                              pen.isCosmetic());
        };
        // The unit of 3mm does not scale the width. 'x' is no keyword for a cap, so the inherited
        // round cap stays.
        QCOMPARE(seen("stroke-width='inherit' stroke-linejoin='inherit' stroke-linecap='x'"),
                 std::tuple(3.0, Qt::RoundCap, Qt::SvgMiterJoin, 7.0, true));
        // A negative width gives 1 and not the inherited 3.
        QCOMPARE(seen("stroke-width='-2' stroke-linejoin='bevel' stroke-linecap='square' "
                      "stroke-miterlimit='2' vector-effect='none'"),
                 std::tuple(1.0, Qt::SquareCap, Qt::BevelJoin, 2.0, false));
    }

    void dashes_data()
    {
        // QPen measures dashes in pen widths but SVG in user units, so an expected number is a
        // length divided by the width that the inner node ends up with.
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<QVector<qreal>>("pattern"); // in pen widths, as is the offset
        QTest::addColumn<qreal>("offset");
        const auto row = [](const char* name, const char* outer, const char* inner,
                            const QVector<qreal>& pattern,
                            qreal offset) { QTest::newRow(name) << outer << inner << pattern << offset; };
        const char* dashed = "stroke-width='2' stroke-dasharray='6' stroke-dashoffset='4'";

        // The 2 beside the dashes counts, not the outer 5: 6 / 2 = 3 and 4 / 2 = 2. The single
        // length serves as both dash and gap.
        row("with a width", "stroke-width='5'", dashed, {3, 3}, 2);
        row("inherited width", "stroke-width='2'", "stroke-dasharray='4 2'", {2, 1}, 0);
        // A new width rescales the inherited lengths: 6 / 4 = 1.5 and 4 / 4 = 1.
        row("inherited dashes", dashed, "stroke-width='4'", {1.5, 1.5}, 1);
        row("only the offset", dashed, "stroke-dashoffset='1'", {3, 3}, 0.5);
        // Three lengths are repeated to make pairs of dash and gap. The width is the default 1,
        // and the offset comes from a group that has no dashes itself.
        row("odd count", "stroke-dashoffset='3'", "stroke-dasharray='5,3 2'", {5, 3, 2, 5, 3, 2}, 3);
        // Nothing can be divided by a width of 0, so the lengths stand as they are.
        row("width 0", dashed, "stroke-width='0'", {6, 6}, 4);
        row("none", "stroke-dasharray='6'", "stroke-dasharray='none'", {}, 0);
        row("offset of a solid pen", "", "stroke-dashoffset='3'", {}, 0);
    }

    void dashes()
    {
        QFETCH(QString, outer);
        QFETCH(QString, inner);
        const QPen pen = nested(outer, inner).pen;
        QTEST(pen.dashPattern(), "pattern");
        QTEST(pen.dashOffset(), "offset");
        // A pen must be solid exactly when it has no pattern, so 'none' has to reset the pen style
        // too.
        QCOMPARE(pen.style() == Qt::SolidLine, pen.dashPattern().isEmpty());
    }

    void fonts()
    {
        const ResolvedStyle style = nested("font-family=' Serif ' font-style='italic' text-anchor='end'",
                                           "font-family='inherit' font-variant='small-caps'");
        QCOMPARE(style.font.family(), "Serif");
        QCOMPARE(style.font.style(), QFont::StyleItalic);
        QCOMPARE(style.font.capitalization(), QFont::SmallCaps);
        QCOMPARE(style.extra.textAnchor, Qt::AlignRight);

        // The centimetre does not scale its number, and 'larger' gives the size of the default
        // font rather than something above 31.
        const std::pair<QString, qreal> sizes[] = {
            {"large", 14.4}, {"13px", 13}, {"1cm", 1}, {"inherit", 31}, {"larger", QFont().pointSizeF()}};
        for (const auto& [size, points] : sizes)
            QCOMPARE(nested("font-size='31'", "font-size='" + size + "'").font.pointSizeF(), points);

        // The columns are the outer and inner attribute, the weight on the scale of SVG and the
        // one QFont reports on its own, smaller scale. 'bolder' goes from 400 to 500, '1' also
        // steps up by 100, and an unknown word keeps the 700 of bold. A step up from the largest
        // int must end at 900 without overflowing.
        const std::tuple<QString, QString, int, int> weights[] = {
            {"normal", "bolder", 500, 63}, {"100", "lighter", 100, 25}, {"bold", "1", 800, 75},
            {"bold", "550", 550, 50},      {"bold", "heavy", 700, 75},  {"2147483647", "bolder", 900, 87}};
        for (const auto& [outer, inner, svgWeight, qtWeight] : weights) {
            const ResolvedStyle seen = nested("font-weight='" + outer + "'", "font-weight='" + inner + "'");
            QCOMPARE(seen.extra.fontWeight, svgWeight);
            QCOMPARE(seen.font.weight(), qtWeight);
        }
    }

    void composition()
    {
        QCOMPARE(nested("comp-op=' multiply '", "").composition, QPainter::CompositionMode_Multiply);
        QTest::ignoreMessage(QtDebugMsg, "Operation:  \"inherit\"  is not implemented");
        // 'inherit' is not supported here: it leads to the default mode, not to the xor of the
        // parent.
        QCOMPARE(nested("comp-op='xor'", "comp-op='inherit'").composition,
                 QPainter::CompositionMode_SourceOver);
    }

    void propertiesAreInheritedExceptTheTransform()
    {
        using Property = QSvgStyleProperty;
        const Drawing drawing(
            "<g id='g' fill='red' transform='scale(2)'><g id='n' transform='translate(0,0)'/></g>");
        QSvgNode* group = drawing.node("g");
        group->appendStyleProperty(new QSvgViewportFillStyle(Qt::blue));

        // The child must return the very same object as its parent, not an equal copy.
        for (const Property::Type type : {Property::FILL, Property::VIEWPORT_FILL}) {
            QCOMPARE(group->styleProperty(type)->type(), type);
            QCOMPARE(drawing.node()->styleProperty(type), group->styleProperty(type));
        }
        // The scale of the group does not reach the child, and the child's own translation by 0
        // leaves it without a transform property. Numbers that are no known type must give null as
        // well.
        for (const Property::Type type :
             {Property::TRANSFORM, Property::STROKE, Property::Type(12), Property::Type(-1)})
            QCOMPARE(drawing.node()->styleProperty(type), nullptr);
        QCOMPARE(static_cast<QSvgTransformStyle*>(group->styleProperty(Property::TRANSFORM))->transform(),
                 QTransform::fromScale(2, 2));
        // When both are present, the viewport fill wins over the red fill.
        QCOMPARE(drawing.style().brush, QBrush(Qt::blue));
    }

    void unknownPropertyIsRefused()
    {
        // Borrows a real property class but reports the type 12, which the test above also uses as
        // an unknown one.
        struct Stranger : QSvgQualityStyle
        {
            using QSvgQualityStyle::QSvgQualityStyle;
            Type type() const override { return Type(12); }
        };
        QTest::ignoreMessage(QtDebugMsg, "QSvgNode: Trying to append unknown property!");
        Drawing("")->appendStyleProperty(new Stranger(0));
    }
};

QTEST_MAIN(tst_Styles)
#include "tst_styles.moc"
