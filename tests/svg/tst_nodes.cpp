/*
 * Loads small drawings and checks what their nodes report and paint: outlines as text, bounds in
 * the drawing's coordinates, and single pixels of the rendered picture. In outlines() and the
 * switch test the row's tag is pasted into the markup, so it is input as well as name; the other
 * tables carry whole elements in a column. The node under test has the id 'n', which
 * Drawing::node() is relied on to find. The last tests cover image files on disk and node kinds
 * that are built by hand.
 */
#include "Drawing.h"

#include "svg/model/QSvgUse.h"
#include "svg/model/media.h"
#include "svg/model/shapes.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace tyxsvg;

namespace {

/// 4 x 2 pixels, red on the left and blue on the right.
QImage flag()
{
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    // The painter is a temporary, so it has finished with the image by the end of this statement,
    // before the image is copied or returned.
    QPainter(&image).fillRect(0, 0, 2, 2, Qt::red);
    return image;
}

// Starts with a space so that it can be appended directly to an element's other attributes.
QString inlineFlag()
{
    QBuffer png;
    flag().save(&png, "PNG");
    return " xlink:href='data:image/png;base64," + png.data().toBase64() + "'";
}

} // namespace

/// Each kind of node: its outline, its bounds and its pixels.
class tst_Nodes : public QObject
{
    Q_OBJECT

private slots:
    void outlines_data()
    {
        QTest::addColumn<QString>("outline");
        const auto rounded = [](const QRectF& rect, qreal rx, qreal ry) {
            QPainterPath path;
            path.addRoundedRect(rect, rx, ry);
            return describe(path);
        };
        const auto ellipse = [](const QRectF& rect) {
            QPainterPath path;
            path.addEllipse(rect);
            return describe(path);
        };
        // The unit of x is dropped, leaving 1, while the sizes are converted: 1in is 90 and 8pt is
        // 10. The far corner is therefore (1 + 90, 2 + 10).
        QTest::newRow("rect x='1in' y='2' width='1in' height='8pt'") << "M1,2 L91,2 L91,12 L1,12 L1,2";
        QTest::newRow("rect width='20' height='10' rx='2' ry='3'") << rounded({0, 0, 20, 10}, 2, 3);
        // rx is capped at half the width, 5, and the missing ry follows the capped value, not the
        // 8 that was written.
        QTest::newRow("rect width='10' height='20' rx='8'") << rounded({0, 0, 10, 20}, 5, 5);
        // Here ry is given, so it keeps its 8, which is below half the height; only the rx derived
        // from it is capped to 5.
        QTest::newRow("rect width='10' height='20' ry='8'") << rounded({0, 0, 10, 20}, 5, 8);
        // Radii are held as a percentage of half the side: 2.9 of 100 is cut to 2 percent, which
        // is a radius of 2.
        QTest::newRow("rect width='200' height='200' rx='2.9'")
            << rounded({0, 0, 200, 200}, 2, 2); // whole percent
        QTest::newRow("circle cx='5' cy='6' r='2'") << ellipse({3, 4, 4, 4});
        QTest::newRow("ellipse cx='5' rx='2' ry='3'") << ellipse({3, -3, 4, 6});
        QTest::newRow("polygon points='0,0 10,0 10,10 7'") << "M0,0 L10,0 L10,10 L0,0";
        // The path fails to parse at "X1", but the node is still made with the part before it.
        QTest::newRow("path d='M1 1h2 X1 h2'") << "M1,1 L3,1";
        // Lines and polylines return a null path, which outlines() writes as "none".
        QTest::newRow("line x2='5'") << "none";
        QTest::newRow("polyline points='0,0 10,0 10,10'") << "none";
    }

    void outlines()
    {
        const Drawing drawing(QString("<%1 id='n'/>").arg(QTest::currentDataTag()));
        const QPainterPath* outline = drawing.node()->path();
        // A second call must return the same object, not an outline built anew.
        QCOMPARE(drawing.node()->path(), outline);
        QTEST(outline ? describe(*outline) : "none", "outline");
    }

    void bounds_data()
    {
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QRectF>("bounds");
        const auto row = [](const char* name, const QString& elements, const QRectF& bounds) {
            QTest::newRow(name) << elements << bounds;
        };
        const QString rect = "<rect x='5' width='10' height='10' transform='scale(2)' %1/>";
        row("no stroke", rect.arg("id='n' stroke-width='4'"), {10, 0, 20, 20});
        // Half the stroke, 2, is doubled by the transform, so the box of the row above grows by 4
        // on each side.
        row("stroke", rect.arg("id='n' stroke='red' stroke-width='4'"), {6, -4, 28, 28});
        // A stroke that does not scale with the drawing adds nothing to the bounds.
        row("cosmetic", rect.arg("id='n' stroke='red' vector-effect='non-scaling-stroke'"), {10, 0, 20, 20});
        row("line", "<line id='n' x1='9' y1='1' x2='2' y2='5'/>", {2, 1, 7, 4});
        // The box reaches half the stroke width beyond both end points, from x = 1 to 9.
        row("square ends", "<polyline id='n' points='2 2 8 2' stroke='red' stroke-width='2'/>", {1, 1, 8, 2});
        // The bounds follow the curve and not its control point: at its middle y is half of 10.
        row("curve", "<path id='n' d='M0 0Q5 10 10 0'/>", {0, 0, 10, 5});
        // The referenced rectangle's own offset of 10 is added to the 90 pixels of x='1in'.
        row("use", rect.arg("id='r'") + "<use id='n' href='#r' x='1in' y='5'/>", {100, 5, 20, 20});
        // x is cut to a whole number, and the missing width is taken from the picture, which is 4
        // pixels wide.
        row("image", "<image id='n' x='3.9' height='7'" + inlineFlag() + "/>", {3, 0, 4, 7});
        row("text", "<text id='n'>a</text>", {});
    }

    void bounds()
    {
        QFETCH(QString, elements);
        QTEST(Drawing(elements).node()->transformedBounds(), "bounds");
    }

    void pixels_data()
    {
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QPoint>("where");
        const auto row = [](const QString& name, const QString& elements, const char* color,
                            QPoint where = {50, 50}) {
            QTest::newRow(qPrintable(name)) << elements << color << where;
        };
        const char *nothing = "#00000000", *black = "#ff000000", *red = "#ffff0000";
        const QString square = "<rect x='10' y='10' width='80' height='80' %1/>";
        // The argument contains "%1" itself, so the result still has a slot for further
        // attributes.
        const QString framed = square.arg("stroke='red' stroke-width='4' %1");
        const QString corner = " points='10,10 90,10 90,90' stroke='red' stroke-width='6'/>";
        // display='none' hides the rectangle where it stands but not where it is used, and the
        // fill comes from the use element.
        const QString used =
            "<rect id='r' width='9' height='9' display='none'/><use href='#r' x='45' y='45' fill='red'/>";

        row("default fill", square.arg(""), black);
        row("rounded", square.arg("rx='20'"), nothing, {11, 11});
        // The stroke covers x = 8 to 12, so x = 11 is also inside the fill and shows which of the
        // two is painted last.
        row("stroke on top", framed.arg(""), red, {11, 50});
        // A QPen of width 0 would draw a hairline, so a stroke of width 0 has to be left out
        // altogether.
        row("width 0", square.arg("stroke='red' stroke-width='0'"), black, {10, 50});
        // The two opacities multiply: .5 * .5 * 255 is about 64, or 0x40.
        row("fill opacity", framed.arg("opacity='.5' fill-opacity='.5'"), "#40000000");
        row("stroke opacity", framed.arg("fill-opacity='0' stroke-opacity='.25'"), "#40ff0000", {8, 50});
        row("composition", square.arg("") + "<circle cx='50' cy='50' r='9' comp-op='clear'/>", nothing);
        // The edge that closes the triangle runs from (90,90) to (10,10), through the sampled
        // centre; a polyline has no such edge.
        row("polygon closes", "<polygon fill='none'" + corner, red);
        row("polyline stays open", "<polyline fill='none'" + corner, nothing);
        row("polyline is filled", "<polyline" + corner, black, {70, 30});
        row("line", "<line x2='99' y2='99' stroke='red' stroke-width='4'/>", red);
        for (const QString start : {"<polygon points='", "<polyline points='", "<path d='M"}) {
            // Going round the square twice gives a winding number of 2, which nonzero fills and
            // evenodd leaves empty.
            const QString woundTwice = start + QString("10,10 90,10 90,90 10,90 ").repeated(2) + "'/>";
            row(start + "nonzero", woundTwice, black);
            row(start + "evenodd", "<g fill-rule='evenodd'>" + woundTwice + "</g>", nothing);
        }
        row("not displayed", square.arg("display='none'"), nothing);
        row("hidden", "<g>" + square.arg("visibility='hidden'") + "</g>", nothing);
        row("only defined", "<defs>" + square.arg("") + "</defs>", nothing);
        row("use", used, red);
        // Neither the offset nor the red fill of the use may leak into the next sibling, which is
        // black and at the origin.
        row("after use", used + "<rect width='5' height='5'/>", black, {2, 2});
        row("image", "<image x='40' width='60' height='99'" + inlineFlag() + "/>", red);
        // The arc becomes a straight line from (40,20) to (60,40), which passes through (50,30)
        // but not (50,50).
        const QString corner0 =
            "<path d='M10 20H40A0 10 0 0 1 60 40V80' fill='none' stroke='red' stroke-width='4'/>";
        row("arc of radius 0", corner0, red, {50, 30});
        row("after an arc of radius 0", corner0, red, {60, 60});
        row("no line to where an arc of radius 0 does not lead", corner0, nothing, {50, 50});
        row("an arc of radii 0", "<path d='M10 50A0 0 0 0 1 90 50' stroke='red' stroke-width='4'/>", red);
    }

    void pixels()
    {
        QFETCH(QString, elements);
        QFETCH(QPoint, where);
        QTEST(Drawing(elements).picture().pixelColor(where).name(QColor::HexArgb), "color");
    }

    void switchDrawsTheFirstThatQualifies_data()
    {
        QTest::addColumn<bool>("qualifies");
        const QByteArray feature = "http://www.w3.org/Graphics/SVG/feature/1.2/#";
        QTest::newRow("") << true;
        // A list of features is split at commas, and one unsupported entry, such as Video in the
        // next row, disqualifies the element.
        QTest::newRow("requiredFeatures='" + feature + "Shape," + feature + "SVG-static'") << true;
        QTest::newRow("requiredFeatures='" + feature + "Shape," + feature + "Video'") << false;
        QTest::newRow("requiredFeatures='Shape'") << false;
        // Only the language has to agree: de-CH matches although the test sets the locale to
        // de_AT.
        QTest::newRow("systemLanguage='fr,de-CH'") << true;
        for (const char* attribute : {"systemLanguage='en'", "requiredExtensions='x'", "requiredFormats='x'",
                                      "requiredFonts='x'", "display='none'", "visibility='hidden'"})
            QTest::newRow(attribute) << false;
    }

    void switchDrawsTheFirstThatQualifies()
    {
        QFETCH(bool, qualifies);
        // The default locale belongs to the whole process, so it is saved before the change and
        // put back even if a check returns early.
        const auto restore = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale("de_AT"));
        const Drawing drawing(
            QString("<switch><rect width='5' height='5' %1/><rect x='20' width='5' height='5'/>"
                    "<rect x='40' width='5' height='5'/></switch>")
                .arg(QTest::currentDataTag()));
        // The ink must be exactly one square. The third, at x = 40, qualifies as well and would
        // widen it if the switch went on after its first match.
        QCOMPARE(drawing.ink(), QRect(qualifies ? 0 : 20, 0, 5, 5));
    }

    void imageFiles()
    {
        const QTemporaryDir folder;
        QVERIFY(flag().save(folder.filePath("flag.png")));
        // Expected messages must be announced before the drawing is loaded; one that never arrives
        // fails the test.
        QTest::ignoreMessage(QtDebugMsg, "couldn't create image from  \"gone.png\"");
        QTest::ignoreMessage(QtDebugMsg, "QSvgHandler::createImageNode: Unrecognized inline image format!");
        QTest::ignoreMessage(QtDebugMsg, "couldn't create image from  \"data:,x\"");
        const Drawing drawing("<image xlink:href='gone.png'/><image xlink:href='data:,x'/>"
                              "<image x='7' y='9' xlink:href=' " +
                              folder.filePath("flag.png") + " '/>");
        // Images that cannot be read leave no node behind, so only the third is a child. Its path
        // also shows that blanks around a link are trimmed.
        QCOMPARE(drawing->children().size(), 1);
        QCOMPARE(drawing.picture().copy(7, 9, 4, 2),
                 flag().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void kindsThatOnlyHostsMake()
    {
        const Drawing drawing("<g id='n' stroke='red' stroke-width='2'/>");
        auto* group = static_cast<QSvgG*>(drawing.node());
        QPainterPath frame;
        frame.addRect(10, 10, 30, 30);
        group->addChild(new QSvgArc(group, frame), {});
        // A use without a target has to be drawn and measured without effect.
        group->addChild(new QSvgUse(QPointF(), group, nullptr), {});
        group->addChild(new QSvgVideo(group), {});
        group->addChild(new QSvgAnimation(group), {});

        QTest::ignoreMessage(QtWarningMsg, "<animation> no implemented");
        const QImage picture = drawing.picture();
        // The frame covers 10 to 40 and its stroke of 2 adds 1 on each side, hence 9 and 32. The
        // other three children add neither ink nor bounds.
        QCOMPARE(inkOf(picture), QRect(9, 9, 32, 32));
        QCOMPARE(picture.pixel(25, 25), 0u);
        QCOMPARE(group->transformedBounds(), QRectF(9, 9, 32, 32));
    }
};

QTEST_MAIN(tst_Nodes)
#include "tst_nodes.moc"
