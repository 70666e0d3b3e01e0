// What a TYXSvgNode does to the element it names.

#include "SvgScene.h"
#include "paint.h"
#include "svgscene/items/tyxSvgItem.h"
#include "svgscene/items/tyxSvgNodeItem.h"
#include "svgscene/nodes/tyxSvgNode.h"

#include <QSGMaterial>
#include <QSignalSpy>

namespace {

// lamp() repeats these numbers: centre 50, 50, radius 25 and a stroke 10 wide. A change here needs
// the same change there.
const QByteArray kLamp =
    "<circle id='it' cx='50' cy='50' r='25' fill='yellow' stroke='blue' stroke-width='10'/>";
// The tag is left open: each row adds its own stroke attributes and the closing "/>".
const QByteArray kWire = "<path id='it' d='M15 80 L50 25 L85 80' fill='none' stroke='blue' ";
// RED_TO_BLUE has to end the opening tag itself, as no ">" stands before it.
const QByteArray kLinear = "<linearGradient id='g'" RED_TO_BLUE "</linearGradient>";
const QByteArray kNode = "TYXSvgNode { id: node; nodeId: 'it' }";

Painting lamp(const QBrush& fill = Qt::yellow, const QBrush& stroke = Qt::blue,
              const QTransform& transform = {})
{
    return [=](QPainter& p) {
        // Combined with the transform the painter already has, not put in its place.
        p.setTransform(transform, true);
        // The stroke goes first and the fill on top, so an opaque fill hides the inner half of the
        // stroke: of the 10 units around radius 25, only the ring from 25 to 30 stays in sight.
        p.strokePath(disc(50, 50, 25), svgPen(stroke, 10));
        p.fillPath(disc(50, 50, 25), fill);
    };
}

Painting wire(const QPen& pen)
{
    return [=](QPainter& p) { p.strokePath(polyline(QPolygonF({{15, 80}, {50, 25}, {85, 80}})), pen); };
}

Painting filled(const QPainterPath& path, const QBrush& brush)
{
    return [=](QPainter& p) { p.fillPath(path, brush); };
}

/// Eleven lines of 90,000 dashes each, too fine to see: 990,000 of the 1,000,000 that a drawing may cut.
QByteArray fineLines(const QByteArray& stroke = "blue")
{
    QByteArray elements;
    // Each line runs 90 units, from x 5 to 95, and a dash with its gap takes 0.001, which makes
    // 90,000. The lines lie at y 6, 14 and so on to 86, clear of dashedLine() at 94.
    for (int row = 0; row < 11; ++row)
        elements += "<path d='M5 " + QByteArray::number(6 + 8 * row) +
                    "H95' fill='none' stroke-width='4' stroke='" + stroke +
                    "' stroke-dasharray='0.00025 0.00075'/>";
    return elements;
}

/// The pattern of the dashes that show, in 32 numbers that stand for 16 dashes in every 10 units.
QString visibleDashes(int dash)
{
    // A dash of 5 gives "5 5" and thirty zeros: one dash of 5, a gap of 5 and 15 dashes without
    // length. The sum stays 10 for another dash, so the number of dashes along a line stays the
    // same too.
    return QStringLiteral("%1 %2").arg(dash).arg(10 - dash) + QString(" 0").repeated(30);
}

/// A line below the others, drawn over and over: 128 dashes each time.
QByteArray dashedLine(int times, const QByteArray& attributes)
{
    // The line is 80 long, eight rounds of the 10 unit pattern with 16 dashes each, hence 128.
    // Each repetition is a subpath on the same spot, so it adds to the count but not to the area
    // covered.
    return "<path d='" + QByteArray("M10 94h80").repeated(times) +
           "' fill='none' stroke-width='4' stroke='blue' " + attributes + "/>";
}

QByteArray dashArray(int dash)
{
    return "stroke-dasharray='" + visibleDashes(dash).toLatin1() + "'";
}

void row(const char* name, const QByteArray& elements, const QString& steps, const Painting& painting)
{
    QTest::newRow(name) << elements << steps << painting;
}

} // namespace

class SvgNodeItemTest : public QObject
{
    Q_OBJECT

private slots:
    // The steps are separated by "|", and a frame is drawn before each.
    void changesWhatIsOnTheScreen_data()
    {
        QTest::addColumn<QByteArray>("elements");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<Painting>("painting");

        // QML's 'lime' is the full green that C++ calls Qt::green.
        row("colours", kLamp, "node.fillColor = 'red' | node.strokeColor = 'lime'", lamp(Qt::red, Qt::green));
        // Fill and stroke both have to come into being from QML, and then still follow the move
        // and the second fill colour.
        row("colours for an element without any",
            "<circle id='it' cx='50' cy='50' r='25' fill='none' stroke-width='10'/>",
            "node.fillColor = 'red' | node.strokeColor = 'blue' | node.x = 5 | node.fillColor = 'yellow'",
            lamp(Qt::yellow, Qt::blue, QTransform::fromTranslate(5, 0)));
        // The second value replaces the first, so 0.5 is expected and not 0.1. The painter fades
        // stroke and fill each by itself, which lets the stroke shine through the fill where they
        // overlap.
        row("opacity", kLamp, "node.opacity = 0.2 | node.opacity = 0.5", [](QPainter& p) {
            p.setOpacity(0.5);
            lamp()(p);
        });
        row("hidden", kLamp, "node.visible = false", [](QPainter&) {});
        row("faded out", kLamp, "node.opacity = 0", [](QPainter&) {});
        // Frames are drawn while nothing can be seen, and they must not lose the changes: the move
        // by 9 and the last colour have to be there when the node shows again.
        row("changed while hidden", kLamp,
            "node.visible = false | node.strokeColor = 'red'; node.y = 9 | node.strokeColor = 'blue' | "
            "node.visible = true",
            lamp(Qt::yellow, Qt::blue, QTransform::fromTranslate(0, 9)));

        // The item's move applies inside the element's scale: the rectangle goes to 10, 5 first,
        // and scaling by 3 and 2 then gives 30, 10 and a size of 30 by 40. The other order would
        // leave it at 10, 5.
        row("moved before its own transform", "<rect id='it' width='10' height='20' transform='scale(3 2)'/>",
            "node.x = 10; node.y = 5", filled(box(30, 10, 30, 40), Qt::black));
        // An Item turns about its centre, so the size of 100 puts the pivot at 50, 50. A quarter
        // turn takes x, y to 100 - y, x, which lays the upright bar from y 10 to 50 across x 50 to
        // 90. Red set on the group does not reach the black child.
        row("a group turned about a point", "<g id='it'><rect x='45' y='10' width='10' height='40'/></g>",
            "node.width = node.height = 100; node.rotation = 30 | node.rotation = 90; node.fillColor = 'red'",
            filled(box(50, 45, 40, 10), Qt::black));

        row("stroke width, keeping the dashes", kWire + "stroke-width='2' stroke-dasharray='12 6'/>",
            "node.stroke.width = 8", wire(svgPen(Qt::blue, 8, {12, 6})));
        // The round caps of the first step have to survive the second, which sets the joins alone.
        row("caps and joins", kWire + "stroke-width='12'/>",
            "node.stroke.capStyle = Qt.RoundCap | node.stroke.joinStyle = Qt.BevelJoin",
            wire(QPen(Qt::blue, 12, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin)));
        QPen blunt = svgPen(Qt::blue, 12);
        blunt.setMiterLimit(0.2);
        row("miter limit", kWire + "stroke-width='12'/>", "node.stroke.miterLimit = 0.2", wire(blunt));
        row("dashes in the element's units", kWire + "stroke-width='5'/>",
            "node.stroke.dashPattern = [20, 10] | node.stroke.dashOffset = 8",
            wire(svgPen(Qt::blue, 5, {20, 10}, 8)));
        // The wire is about 130 long. Offset 210 starts it 10 into the gap, and the 190 left of
        // that outlast it, so nothing is drawn; offset 0 starts it in a dash of 200, which covers
        // all of it like a solid stroke.
        row("dashed away and back", kWire + "stroke-width='5'/>",
            "node.stroke.dashPattern = [200, 200]; node.stroke.dashOffset = 210 | node.stroke.dashOffset = 0",
            wire(svgPen(Qt::blue, 5)));
        // Colour and dashes do not bring out a stroke of width 0. The next row shows that a width
        // does, in the element's own blue.
        row("a stroke without width stays away", kWire + "stroke-width='0'/>",
            "node.strokeColor = 'red'; node.stroke.dashPattern = [9, 9]", [](QPainter&) {});
        row("a stroke without width is given one", kWire + "stroke-width='0'/>", "node.stroke.width = 7",
            wire(svgPen(Qt::blue, 7)));

        const QByteArray bar = "<rect id='it' x='10' y='10' width='80' height='80' fill='url(#g)'/>";
        // Start and end are fractions of the box, which is 80 high and begins at y 10: 0.25 gives
        // 10 + 20 = 30, and 0.75 gives 10 + 60 = 70.
        const Painting turned = filled(box(10, 10, 80, 80), redToBlue(QLinearGradient(10, 30, 10, 70)));
        const QString turn =
            "node.fillGradient.start = Qt.point(0, 0.25); node.fillGradient.end = Qt.point(0, 0.75)";
        // A centre means nothing to a linear gradient, so the second step must leave the picture
        // as it was.
        row("linear gradient", kLinear + bar, turn + " | node.fillGradient.center = Qt.point(9, 9)", turned);
        row("colour over a gradient", kLinear + bar, "node.fillColor = 'lime'",
            filled(box(10, 10, 80, 80), Qt::green));
        // The gradient wins, although red is set after it in the same step.
        row("gradient back after a colour", kLinear + bar,
            "node.fillColor = 'lime' | " + turn + "; node.fillColor = 'red'", turned);
        // With userSpaceOnUse the values are in the drawing's units: 30, 60 and 45 are taken as
        // they stand, not as fractions of the box.
        row("radial gradient",
            "<radialGradient id='g' gradientUnits='userSpaceOnUse'" RED_TO_BLUE "</radialGradient>" + bar,
            "node.fillGradient.center = Qt.point(30, 60) | node.fillGradient.radius = 45",
            filled(box(10, 10, 80, 80), redToBlue(QRadialGradient(30, 60, 45))));
        // The stroke's gradient spans the box of the stroke, not that of the shape: radius 25 and
        // half the width of 10 reach from y 20 to 80.
        row("stroke gradient", kLinear + QByteArray(kLamp).replace("'blue'", "'url(#g)'"),
            "node.strokeGradient.end = Qt.point(0, 1)",
            lamp(Qt::yellow, redToBlue(QLinearGradient(0, 20, 0, 80))));
        // The drawing has no gradient to supply colours, so the fill disappears. With nothing on
        // top of it the stroke shows in its full width, from radius 20 to 30.
        row("gradient for a fill that never had one", kLamp, "node.fillGradient.end = Qt.point(0, 1)",
            lamp(Qt::NoBrush));
    }

    void changesWhatIsOnTheScreen()
    {
        QFETCH(QByteArray, elements);
        QFETCH(QString, steps);
        QFETCH(Painting, painting);
        SvgScene scene;
        QVERIFY(scene.showDrawing(elements, kNode));
        for (const QString& step : steps.split('|')) {
            // The frame makes each step alter a scene that has already been drawn. Without it the
            // steps would merge, and a change that reaches only newly built nodes would pass
            // unnoticed.
            scene.picture();
            scene.eval(step);
        }
        COMPARE_PICTURES(scene.picture(), painted(painting), kLikeQPainter);
    }

    void takesTheValuesOfItsElement()
    {
        SvgScene scene;
        // No element has the id yet, and until one does the node's fill reads as transparent.
        QVERIFY(scene.showDrawing("", kNode));
        auto* node = scene.byId<tyxSvgNodeItem>("node");
        QCOMPARE(node->fillColor(), QColor(Qt::transparent));
        QSignalSpy colorChanged(node, &tyxSvgNodeItem::fillColorChanged);
        QSignalSpy boxChanged(node, &tyxSvgNodeItem::boundingBoxChanged);

        scene.byId<tyxSvgItem>("svg")->setSource(scene.write("<g transform='scale(2)'>" + kLamp + "</g>"));
        scene.picture();
        QCOMPARE(node->fillColor(), QColor(Qt::yellow));
        QCOMPARE(node->strokeColor(), QColor(Qt::blue));
        QCOMPARE(node->stroke()->width(), 10.0);
        // The box is in the element's own units and goes round the bare shape: neither the group's
        // scale of 2 nor the stroke counts, which leaves 50 - 25 to 50 + 25.
        QCOMPARE(node->boundingBox(), QRectF(25, 25, 50, 50));
        QCOMPARE(boxChanged.size(), 1);
        // Taking the colour from the element gives no signal, while setting it does, even to the
        // yellow that it already reads as.
        QCOMPARE(colorChanged.size(), 0);
        node->setFillColor(Qt::yellow);
        QCOMPARE(colorChanged.size(), 1);
    }

    void newDrawingKeepsBindingsAndTransformsFromItsFirstFrame()
    {
        SvgScene scene;
        const QByteArray elements = "<g id='group'>" + kLamp + "</g>";
        QVERIFY(scene.showDrawing(
            elements, "property color tint: 'red'\n"
                      "TYXSvgNode { nodeId: 'it'; fillColor: svg.tint; strokeColor: 'lime'; y: 5 }"
                      "TYXSvgNode { nodeId: 'group'; transform: Translate { x: 15 } }"));
        // The element lies inside the group, so the group's 15 and the element's 5 add up.
        const QTransform moved = QTransform::fromTranslate(15, 5);
        COMPARE_PICTURES(scene.picture(), painted(lamp(Qt::red, Qt::green, moved)), kLikeQPainter);

        // Often enough for the allocator to hand out the old addresses again.
        for (int round = 0; round < 5; ++round) {
            scene.byId<tyxSvgItem>("svg")->setSource(scene.write(elements));
            // The binding supplies red again and the moves are the items' own, but 'lime' was a
            // plain value and gives way to the blue of the new drawing. No picture() comes
            // between, so a frame without the transforms would be caught.
            COMPARE_PICTURES(scene.grabWindow(), painted(lamp(Qt::red, Qt::blue, moved)), kLikeQPainter);
        }
    }

    // An Animator writes the item's properties only when it ends, and this one is far from that.
    void followsAnAnimator()
    {
        SvgScene scene;
        // 1e8 ms are nearly 28 hours, so x stays within a thousandth of 20 during the 30 seconds
        // that the test may wait.
        QVERIFY(scene.showDrawing(
            kLamp, "TYXSvgNode { nodeId: 'it'; XAnimator on x { from: 20; to: 21; duration: 1e8 } }"));
        const auto isInPlace = [&] { return scene.picture().pixelColor(170, 100) == Qt::yellow; };
        QTRY_VERIFY_WITH_TIMEOUT(isInPlace(), 30000);
    }

    // An Item in between keeps the node from acting on the drawing, yet the node remembers what is
    // set: red and the x of 10 show once svg is its parent. Opacity and visibility change while it
    // has no parent at all, and that must not leave the lamp faded or hidden.
    void worksOnlyAsADirectChild()
    {
        SvgScene scene;
        QVERIFY(scene.showDrawing(kLamp, "Item { " + kNode + " }"));
        scene.eval("node.fillColor = 'red'; node.x = 10; node.opacity = 0.5");
        COMPARE_PICTURES(scene.picture(), painted(lamp()), kLikeQPainter);
        scene.eval("node.parent = null; node.opacity = 1; node.visible = false; node.visible = true");
        scene.picture();
        scene.eval("node.parent = svg");
        COMPARE_PICTURES(scene.picture(), painted(lamp(Qt::red, Qt::blue, QTransform::fromTranslate(10, 0))),
                         kLikeQPainter);
    }

    void recolouringFadingAndMovingMakeNoFieldOrMaterial()
    {
        SvgScene scene;
        QVERIFY(scene.showDrawing(kLamp, kNode));
        scene.picture();
        // Taking the count empties it, so the fields made for the first frame are left out of the
        // check below.
        scene.fields.take();
        const auto* shape = static_cast<tyxSvgNode*>(scene.byId<tyxSvgItem>("svg")->namedNode("it"));
        // A flag that changes nothing on the screen, and that a new material would not have.
        const QVector<QSGMaterial*> materials{shape->fill()->material(), shape->stroke()->opaqueMaterial()};
        for (QSGMaterial* material : materials)
            material->setFlag(QSGMaterial::RequiresDeterminant);

        scene.eval("node.fillColor = 'red'; node.strokeColor = 'lime'; node.opacity = 0.5; node.scale = 2");
        scene.picture();
        QCOMPARE(scene.fields.take(), 0);
        // The materials are asked for anew and their flags joined with &, so a single replaced
        // material is enough to fail.
        QVERIFY(shape->fill()->material()->flags() & shape->stroke()->opaqueMaterial()->flags() &
                QSGMaterial::RequiresDeterminant);
    }

    void absurdStrokesAndGradientsDoNoHarm()
    {
        SvgScene scene;
        QVERIFY(scene.showDrawing(kLinear + QByteArray(kLamp).replace("'yellow'", "'url(#g)'"), kNode));
        // Each value goes through all five steps in the same scene, 30 frames in a row, so that
        // harm done by one would carry over to the next.
        for (const char* value : {"NaN", "Infinity", "1e300", "1e-300", "1e-7", "0"}) {
            // "node." is put before the first statement only, so a second one has to name the node
            // itself. Math.min turns 1e300 and Infinity into a width of 32000 but lets NaN
            // through.
            for (const char* step :
                 {"stroke.dashPattern = [%1, %1]", "stroke.dashPattern = [4, 4]; node.stroke.dashOffset = %1",
                  "stroke.dashOffset = 0; node.stroke.width = Math.min(%1, 32000)",
                  "stroke.width = 10; node.scale = %1", "fillGradient.end = Qt.point(%1, 0)"}) {
                scene.eval("node." + QString(step).arg(value));
                scene.picture();
            }
        }
        // The last steps leave a width of 10 and an offset of 0, so only scale, fill and dashes
        // have to be put back for an ordinary dashed lamp.
        scene.eval("node.scale = 1; node.fillColor = 'yellow'; node.stroke.dashPattern = [20, 20]");
        const Painting dashed = [](QPainter& p) {
            p.strokePath(disc(50, 50, 25), svgPen(Qt::blue, 10, {20, 20}));
            p.fillPath(disc(50, 50, 25), Qt::yellow);
        };
        COMPARE_PICTURES(scene.picture(), painted(dashed), kLikeQPainter);
    }

    // The last row relies on the first dashes being handed back: 990,000 + 9,984 fits, but another
    // 9,984 on top would make 1,009,968 and turn the stroke solid.
    void dashesAreBoundedForTheWholeDrawing_data()
    {
        QTest::addColumn<QByteArray>("elements");
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QByteArray>("expected");

        // fineLines() leaves 10,000 dashes, so this stroke does not fit. It is expected solid as a
        // whole, not dashed for part of its length.
        const QByteArray overTheBound = dashedLine(100, dashArray(5)); // 12,800 dashes
        QTest::newRow("past the bound, solid")
            << fineLines() + overTheBound << QByteArray() << fineLines() + dashedLine(100, {});
        QTest::newRow("strokes not shown count")
            << fineLines("none") + overTheBound << QByteArray() << dashedLine(100, {});
        // The drawing itself leaves this line solid; the pattern comes from the node, with commas
        // to make it a QML list.
        QTest::newRow("dashes from QML count") << fineLines() + dashedLine(100, "id='it'")
                                               << ("TYXSvgNode { nodeId: 'it'; stroke.dashPattern: [" +
                                                   visibleDashes(5).replace(' ', ',') + "] }")
                                                      .toLatin1()
                                               << fineLines() + dashedLine(100, {});
        // 9,984 dashes, which just fit, and again as many.
        QTest::newRow("a stroke dashed anew gives its own back")
            << fineLines() + dashedLine(78, "id='it' " + dashArray(5))
            << ("TYXSvgNode { nodeId: 'it'; stroke.dashPattern: [" + visibleDashes(3).replace(' ', ',') +
                "] }")
                   .toLatin1()
            << fineLines() + dashedLine(78, dashArray(3));
    }

    /// As in one draw of the drawing, whatever QML does to the strokes later.
    void dashesAreBoundedForTheWholeDrawing()
    {
        QFETCH(QByteArray, elements);
        QFETCH(QByteArray, qml);
        QFETCH(QByteArray, expected);
        // Each drawing gets a scene of its own. One that fails to load gives a null image, hence
        // the check of the wanted picture before it is used.
        const auto picture = [](const QByteArray& drawing, const QByteArray& nodes) {
            SvgScene scene;
            return scene.showDrawing(drawing, nodes) ? scene.picture() : QImage();
        };
        const QImage wanted = picture(expected, {});
        QVERIFY(!wanted.isNull());
        COMPARE_PICTURES(picture(elements, qml), wanted);
    }

    /// The stroker steps through the offset a dash at a time: this one would take it a quarter of an hour.
    void aFarDashOffsetIsTakenRoundThePattern()
    {
        // A dash and its gap are 1 long together, so an offset of 300000000000 is a whole number
        // of rounds and must look like 0.
        const QString circle =
            "<circle cx='50' cy='50' r='18' fill='none' stroke='blue' stroke-width='32767' "
            "stroke-dasharray='0.5 0.5' stroke-dashoffset='%1'/>";
        const auto pictureWithOffset = [&](const char* offset) {
            SvgScene scene;
            return scene.showDrawing(circle.arg(offset).toLatin1()) ? scene.picture() : QImage();
        };
        const QImage near = pictureWithOffset("0");
        QVERIFY(!near.isNull());
        // Half a round swaps dashes and gaps. If that looked the same as offset 0, the comparison
        // below would prove nothing.
        QVERIFY(near != pictureWithOffset("0.5"));
        COMPARE_PICTURES(pictureWithOffset("300000000000"), near, kLikeQPainter);
    }
};

QTEST_MAIN(SvgNodeItemTest)
#include "tst_svgnodeitem.moc"
