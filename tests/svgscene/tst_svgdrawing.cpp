// What a document looks like in a TYXSvgItem, against QPainter painting the same outlines and brushes.

#include "SvgScene.h"
#include "paint.h"

#include <QOpenGLContext>

namespace {

// The values are streamed in the order of the columns in drawsLikeQPainter_data(), elements before
// painting. The painting runs long after the function that adds the row has returned, which is why
// the lambdas capture by value.
void row(const char* name, const QByteArray& elements, const Painting& painting)
{
    QTest::newRow(name) << elements << painting;
}

/// A wide box that is filled with the gradient "g".
void gradientRow(const char* name, const QByteArray& gradient, const QBrush& brush)
{
    // The sides differ, so a gradient over the bounds is stretched unequally and a mix-up of the
    // axes shows.
    row(name, gradient + "<rect x='10' y='30' width='80' height='50' fill='url(#g)'/>",
        [=](QPainter& p) { p.fillPath(box(10, 30, 80, 50), brush); });
}

void linearRow(const char* name, const QByteArray& attributes, const QBrush& brush)
{
    // RED_TO_BLUE has to close the opening tag before it lists the stops, because the attributes
    // end without a bracket. It is a literal and joins the closing tag at compile time.
    gradientRow(name, "<linearGradient id='g' " + attributes + RED_TO_BLUE "</linearGradient>", brush);
}

void strokeRow(const char* name, const QByteArray& attributes, const QPen& pen)
{
    row(name, "<path d='M15 80 L50 25 L85 80' fill='none' stroke='blue' " + attributes + "/>",
        [=](QPainter& p) {
            p.strokePath(polyline(QPolygonF({{15, 80}, {50, 25}, {85, 80}})), pen);
        });
}

void addFills()
{
    row("tall and wide shapes, later ones on top",
        "<rect x='5' y='40' width='90' height='20' fill='red'/><ellipse cx='40' cy='50' rx='12' ry='45'/>",
        [](QPainter& p) {
            p.fillPath(box(5, 40, 90, 20), Qt::red);
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(40, 50), 12, 45);
        });
    // The square ends at x = 50, the middle of the circle, so one half of the circle blends with
    // black and the other with the background. An opacity of 0.4 is an alpha of 102.
    row("translucent colour",
        "<solidColor id='c' solid-color='#40c0ff' solid-opacity='0.4'/><rect x='5' y='5' width='45' "
        "height='90'/>"
        "<circle cx='50' cy='50' r='40' fill='url(#c)'/>",
        [](QPainter& p) {
            p.fillPath(box(5, 5, 45, 90), Qt::black);
            p.fillPath(disc(50, 50, 40), QColor(0x40, 0xc0, 0xff, 102));
        });
    row("style is inherited, and does not reach siblings",
        "<g fill='blue'><circle cx='20' cy='20' r='15' fill='red'/><circle cx='50' cy='50' r='15'/></g>"
        "<circle cx='80' cy='80' r='15'/>",
        [](QPainter& p) {
            p.fillPath(disc(20, 20, 15), Qt::red);
            p.fillPath(disc(50, 50, 15), Qt::blue);
            p.fillPath(disc(80, 80, 15), Qt::black);
        });
    row("nested transforms",
        "<g transform='translate(50 10) rotate(30)'><rect width='20' height='30' transform='scale(2 "
        "1.5)'/></g>",
        [](QPainter& p) {
            // QTransform puts each further call inside the previous ones, so the order is that of
            // the nested elements, outermost first. The argument true keeps the transform that the
            // painter already has.
            p.setTransform(QTransform().translate(50, 10).rotate(30).scale(2, 1.5), true);
            p.fillPath(box(0, 0, 20, 30), Qt::black);
        });
    // Content of defs and switch stays hidden here, the paths enclose no area, and 1e100 is beyond
    // the range of a float. The line and the polyline are expected to leave no pixels either.
    row("elements that draw nothing",
        "<defs><rect width='50' height='50'/></defs><switch><rect width='50' height='50'/></switch>"
        "<line x2='90' y2='90' stroke='red'/><polyline points='0 0 90 0 90 90'/><path d='M50 50'/>"
        "<path d='M5 5 L5 5 Z'/><path d='M0 30 H100'/><rect width='1e100' height='1e100'/>",
        [](QPainter&) {});

    QByteArray dots;
    // A grid of 8 by 8, where i % 8 is the column and i / 8 the row: circle 13 lies at (68, 20).
    // The different centres make 64 different outlines, and gaps of 2 units keep them apart.
    for (int i = 0; i < 64; ++i)
        dots += QStringLiteral("<circle cx='%1' cy='%2' r='5'/>")
                    .arg(8 + i % 8 * 12)
                    .arg(8 + i / 8 * 12)
                    .toUtf8();
    row("shapes from several atlases", dots, [](QPainter& p) {
        for (int i = 0; i < 64; ++i)
            p.fillPath(disc(8 + i % 8 * 12, 8 + i / 8 * 12, 5), Qt::black);
    });
}

void addStrokes()
{
    // A stroke lies half on each side of its outline, so 16 units of width on a radius of 30 reach
    // out to 38. The fill is painted later and hides the part within 30.
    row("the fill covers the inner half of the stroke",
        "<circle cx='50' cy='50' r='30' fill='yellow' stroke='red' stroke-width='16'/>", [](QPainter& p) {
            p.fillPath(disc(50, 50, 38), Qt::red);
            p.fillPath(disc(50, 50, 30), Qt::yellow);
        });
    strokeRow("mitred stroke", "stroke-width='12'", svgPen(Qt::blue, 12));
    strokeRow("round stroke", "stroke-width='12' stroke-linecap='round' stroke-linejoin='round'",
              QPen(Qt::blue, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // SVG gives dashes in user units while QPen counts them in pen widths. A plain QPen would need
    // {2, 2} for these dashes of 8 at a width of 4.
    strokeRow("dashes", "stroke-width='4' stroke-dasharray='8 8'", svgPen(Qt::blue, 4, {8, 8}));
    strokeRow("dashes with an offset", "stroke-width='6' stroke-dasharray='20 7' stroke-dashoffset='9'",
              svgPen(Qt::blue, 6, {20, 7}, 9));
    // A pattern whose lengths add up to 0 cannot advance along the line, so SVG treats it as no
    // pattern.
    strokeRow("dashes of zero are solid", "stroke-width='6' stroke-dasharray='0 0'", svgPen(Qt::blue, 6));
    strokeRow("no width", "stroke-width='0'", Qt::NoPen);
    // The arc ends where the second line of strokeRow() does, so the same polyline serves as the
    // reference.
    row("an arc of radius 0 is a straight line",
        "<path d='M15 80 L50 25 A0 9 0 0 1 85 80' fill='none' stroke='blue' stroke-width='6'/>",
        [](QPainter& p) {
            p.strokePath(polyline(QPolygonF({{15, 80}, {50, 25}, {85, 80}})), svgPen(Qt::blue, 6));
        });
}

void addGradients()
{
    constexpr auto kObject = QGradient::ObjectBoundingMode;
    constexpr auto kUser = QGradient::LogicalMode;
    const QByteArray user = "gradientUnits='userSpaceOnUse' ";

    // No attributes are needed, as SVG runs a gradient from x = 0 to x = 1 of the bounds by
    // default.
    linearRow("horizontal gradient", "", redToBlue(QLinearGradient(0, 0, 1, 0), kObject));
    linearRow("slanted gradient over the bounds", "x1='0.2' y1='0.9' x2='0.7' y2='0.1'",
              redToBlue(QLinearGradient(0.2, 0.9, 0.7, 0.1), kObject));
    linearRow("slanted gradient in user space", user + "x1='70' y1='20' x2='30' y2='75'",
              redToBlue(QLinearGradient(70, 20, 30, 75)));
    // The matrix takes the start (0, 0) to (20, 5) and the end (30, 0) to (80, 35). It also skews
    // the bands, which a gradient between two moved points could not show. Both sides list the six
    // numbers in the same order.
    linearRow("transformed gradient in user space",
              user + "x2='30' gradientTransform='matrix(2 1 -1 3 20 5)'",
              redToBlue(QLinearGradient(0, 0, 30, 0), kUser, QGradient::PadSpread, {2, 1, -1, 3, 20, 5}));
    linearRow("transformed gradient over the bounds", "gradientTransform='matrix(0.5 0 0.4 1 7 0)'",
              redToBlue(QLinearGradient(0, 0, 1, 0), kObject, QGradient::PadSpread, {0.5, 0, 0.4, 1, 7, 0}));
    // One period is 22 units long, so inside the box from 10 to 90 the pattern starts anew at 18,
    // 40, 62 and 84.
    linearRow("repeated gradient", user + "x1='40' x2='62' spreadMethod='repeat'",
              redToBlue(QLinearGradient(40, 0, 62, 0), kUser, QGradient::RepeatSpread));
    linearRow("reflected gradient", user + "x1='40' x2='62' spreadMethod='reflect'",
              redToBlue(QLinearGradient(40, 0, 62, 0), kUser, QGradient::ReflectSpread));
    // With the start on the end, or everything scaled to one point, no direction is left. SVG then
    // paints the colour of the last stop, here blue.
    linearRow("gradient without length", "x2='0' spreadMethod='repeat'", Qt::blue);
    linearRow("collapsed gradient", "gradientTransform='scale(0)'", Qt::blue);

    const auto radial = [](const QByteArray& attributes) {
        return "<radialGradient id='g' " + attributes + RED_TO_BLUE "</radialGradient>";
    };
    gradientRow("radial gradient in user space",
                radial(user + "cx='35' cy='45' r='25' spreadMethod='reflect'"),
                redToBlue(QRadialGradient(35, 45, 25), kUser, QGradient::ReflectSpread));
    // It lies over the field's square, which is 8/7 as wide as the shape, and is flattened like the shape.
    gradientRow(
        "radial gradient over the bounds", radial(""),
        redToBlue(QRadialGradient(0, 0, 4.0 / 7), kUser, QGradient::PadSpread, {80, 0, 0, 50, 50, 55}));
    gradientRow("radial gradient without radius", radial("r='0'"), Qt::blue);

    QLinearGradient fading(0, 0, 1, 0);
    fading.setCoordinateMode(kObject);
    // Both stops have the same colour, so only the alpha changes along the gradient.
    fading.setStops({{0, QColor(0, 0, 255, 0)}, {1, Qt::blue}});
    gradientRow("translucent gradient",
                "<linearGradient id='g'><stop stop-color='blue' stop-opacity='0'/>"
                "<stop offset='1' stop-color='blue'/></linearGradient>",
                fading);
    row("gradient on a stroke",
        "<linearGradient id='g' " + user +
            "y2='100' x2='0'" RED_TO_BLUE "</linearGradient>"
            "<circle cx='50' cy='50' r='35' fill='none' stroke='url(#g)' stroke-width='14'/>",
        [](QPainter& p) {
            // The ring reaches from radius 28 to 42. In user space the gradient belongs to the
            // drawing, so the extra width of the stroke must not shift it.
            p.strokePath(disc(50, 50, 35), svgPen(redToBlue(QLinearGradient(0, 0, 0, 100)), 14));
        });
}

} // namespace

class SvgDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsLikeQPainter_data()
    {
        QTest::addColumn<QByteArray>("elements");
        QTest::addColumn<Painting>("painting");
        addFills();
        addStrokes();
        addGradients();
    }

    void drawsLikeQPainter()
    {
        QFETCH(QByteArray, elements);
        QFETCH(Painting, painting);
        SvgScene scene;
        QVERIFY(scene.showDrawing(elements));
        COMPARE_PICTURES(scene.picture(), painted(painting), kLikeQPainter);
        // The environment states which kind of OpenGL the run is meant for. A run that fell back
        // to the other kind would otherwise pass unnoticed.
        QCOMPARE(scene.openglContext()->isOpenGLES(), qEnvironmentVariableIsSet("TYX_TEST_GLES"));
        // The threaded loop makes its context in the thread that renders.
        QCOMPARE(scene.openglContext()->thread() != scene.thread(), qgetenv("QSG_RENDER_LOOP") != "basic");
    }

    // A texel of the field covers seven pixels here.
    void loneShapeIsSmoothWhenLarge()
    {
        SvgScene scene;
        QVERIFY(scene.showDrawing("<circle cx='50' cy='50' r='49'/>"));
        // 100 units now take 800 pixels, of which the window shows the 200 by 200 that start at
        // (50, 50). The reference is cut to the same part.
        scene.eval("svg.width = svg.height = 800; svg.x = svg.y = -50");
        const QImage whole = painted([](QPainter& p) { p.fillPath(disc(50, 50, 49), Qt::black); }, 800);
        COMPARE_PICTURES(scene.picture(), whole.copy(50, 50, 200, 200), kLikeQPainter);
    }

    void viewBoxIsStretchedToTheItem()
    {
        SvgScene scene;
        QVERIFY(scene.showDrawing(""));
        scene.byId("svg")->setProperty(
            "source", scene.write("<rect x='20' y='25' width='20' height='10'/>", "viewBox='10 20 50 25'"));
        // The item shows 50 units across and 25 down, which stretches x by 2 and y by 4 on the
        // painter's 100 units. The left edge at 20 comes to (20 - 10) * 2 = 20 and the height of
        // 10 to 40.
        COMPARE_PICTURES(scene.picture(),
                         painted([](QPainter& p) { p.fillPath(box(20, 20, 40, 40), Qt::black); }),
                         kLikeQPainter);
        QCOMPARE(scene.eval("svg.sourceSize"), QSizeF(50, 25));
    }

    // The two shapes do not overlap. Fading shapes one by one differs from fading the finished
    // drawing where they do.
    void itemOpacityFadesColoursAndGradients()
    {
        SvgScene scene;
        QVERIFY(scene.showDrawing(
            "<linearGradient id='g'" RED_TO_BLUE "</linearGradient>"
            "<rect width='100' height='40' fill='url(#g)'/><circle cx='50' cy='70' r='20'/>",
            "opacity: 0.5"));
        const Painting faded = [](QPainter& p) {
            p.setOpacity(0.5);
            p.fillPath(box(0, 0, 100, 40), redToBlue(QLinearGradient(0, 0, 100, 0)));
            p.fillPath(disc(50, 70, 20), Qt::black);
        };
        COMPARE_PICTURES(scene.picture(), painted(faded), kLikeQPainter);
    }
};

QTEST_MAIN(SvgDrawingTest)
#include "tst_svgdrawing.moc"
