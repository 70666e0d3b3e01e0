/*
 * Checks how gradients and solid colours turn into brushes. Most tests put paint servers in front
 * of a group that is filled with the server "g", then compare the brush in that group's resolved
 * style with one built by hand. Others put the servers after their users, because a link may be
 * resolved while the file is read or only later, and the two ways do not carry over the same
 * things. The last test looks at painted pixels.
 */
#include "Drawing.h"

#include <QTest>

namespace {

const QString kUser = "<g id='n' fill='url(#g)'/>";
// The scale(2) is a marker: it shows whether a gradient that links here took over the transform
// along with the stops.
const QString kRedStops =
    "<linearGradient id='red' gradientTransform='scale(2)'><stop stop-color='red'/></linearGradient>";
const QGradientStops kRed{{0, Qt::red}};
// What a gradient ends up with when it finds no stops, neither its own nor through a link.
const QGradientStops kTransparent{{0, QColor(0, 0, 0, 0)}};

/// The brush of the paint server "g".
QBrush brushOf(const QString& servers)
{
    return Drawing(servers + kUser).style().brush;
}

QString linked(const QString& id, const QString& target)
{
    return "<linearGradient id='" + id + "' xlink:href='#" + target + "'/>";
}

} // namespace

class tst_PaintServers : public QObject
{
    Q_OBJECT

private slots:
    void solidColors()
    {
        // An opacity of .2 is an alpha of .2 * 255 = 51. solid-opacity wins over opacity, which
        // counts only when the former is missing.
        const QBrush faint(QColor(255, 0, 0, 51));
        QCOMPARE(brushOf("<solidColor id='g' solid-color='red' solid-opacity='.2' opacity='.9'/>"), faint);
        QCOMPARE(brushOf("<solidColor xml:id='g' solid-color='red' opacity='.2'/>"), faint);
    }

    void geometry_data()
    {
        QTest::addColumn<QBrush>("brush");
        // Taking the gradient by value loses nothing, because QGradient itself stores the
        // coordinates of its subclasses.
        const auto brush = [](QGradient gradient, QGradient::Spread spread = QGradient::PadSpread,
                              QGradient::CoordinateMode mode = QGradient::ObjectBoundingMode) {
            gradient.setSpread(spread);
            gradient.setCoordinateMode(mode);
            gradient.setInterpolationMode(QGradient::ComponentInterpolation);
            gradient.setStops(kTransparent);
            return QBrush(gradient);
        };
        QTest::newRow("linearGradient") << brush(QLinearGradient(0, 0, 1, 0));
        // A percentage becomes a fraction, 50% being 0.5, while the unit of 5mm is dropped and the
        // plain 5 remains.
        QTest::newRow("linearGradient x1='50%' y1='5mm' x2='0' y2='2' spreadMethod='reflect'")
            << brush(QLinearGradient(0.5, 5, 0, 2), QGradient::ReflectSpread);
        // The focal point defaults to the centre, so fx follows cx to 0.3; the other values
        // default to 0.5.
        QTest::newRow("radialGradient cx='0.3' gradientUnits='objectBoundingBox'")
            << brush(QRadialGradient(0.3, 0.5, 0.5, 0.3, 0.5));
        QTest::newRow(
            "radialGradient cy='9' r='20' fx='2' fy='3' spreadMethod='repeat' gradientUnits='other'")
            << brush(QRadialGradient(0.5, 9, 20, 2, 3), QGradient::RepeatSpread, QGradient::LogicalMode);
    }

    void geometry() { QTEST(brushOf(QString("<%1 id='g'/>").arg(QTest::currentDataTag())), "brush"); }

    // The tag lists the offsets as written, separated by semicolons, and stopOffsets() makes one
    // stop of each.
    void stopOffsets_data()
    {
        using Offsets = QVector<qreal>;
        // This is 2 to the power of -23, the distance kept between stops that would otherwise
        // coincide.
        constexpr qreal kGap = 1.1920928955078125e-7;
        QTest::addColumn<Offsets>("offsets");
        // Offsets are clamped to the range from 0 to 1, so -1 becomes 0 and 150% becomes 1.
        QTest::newRow("-1;25%;0.5px;150%") << Offsets{0, 0.25, 0.5, 1};
        QTest::newRow("0.3abc") << Offsets{0};
        // Offsets may not fall or repeat: each of the later stops is moved one gap past its
        // predecessor, even the one written as 0.2.
        QTest::newRow("0.5;0.5;0.2") << Offsets{0.5, 0.5 + kGap, 0.5 + 2 * kGap};
        // There is no room above 1, so the earlier stop moves back by a gap instead.
        QTest::newRow("1;1") << Offsets{1 - kGap, 1};
        // With both places near 1 taken, four written stops come out as three.
        QTest::newRow("0;1;1;1") << Offsets{0, 1 - kGap, 1};
    }

    void stopOffsets()
    {
        QString stops;
        for (const QString& offset : QString(QTest::currentDataTag()).split(';'))
            stops += "<stop offset='" + offset + "'/>";
        const QBrush brush = brushOf("<linearGradient id='g'>" + stops + "</linearGradient>");
        QVector<qreal> offsets;
        for (const QGradientStop& stop : brush.gradient()->stops())
            offsets << stop.first;
        QTEST(offsets, "offsets");
    }

    void stopColors()
    {
        // A stop with no attributes sits at 0 and is black, here with alpha 51. currentColor is
        // the gradient's own color, and a stop outside a gradient is ignored.
        const QBrush brush =
            brushOf("<radialGradient id='g' color='blue'><stop stop-opacity='.2'/>"
                    "<stop offset='1' stop-color='currentColor'/></radialGradient><stop offset='.5'/>");
        QCOMPARE(brush.gradient()->stops(), QGradientStops({{0, QColor(0, 0, 0, 51)}, {1, Qt::blue}}));
    }

    void stopLinks_data()
    {
        QTest::addColumn<QString>("servers");
        QTest::addColumn<QGradientStops>("stops");
        QTest::addColumn<qreal>("scale");
        const auto row = [](const char* name, const QString& servers, const QGradientStops& stops,
                            qreal scale = 1) { QTest::newRow(name) << servers << stops << scale; };
        row("backward", kRedStops + linked("g", "red"), kRed, 2);
        // The gradient's own transform replaces the linked one; multiplying them would give 6.
        row("own transform",
            kRedStops + "<radialGradient id='g' xlink:href='#red' gradientTransform='scale(3)'/>", kRed, 3);
        // A link to a later gradient brings its stops but not its transform, so the scale stays 1.
        row("forward", linked("g", "red") + kRedStops, kRed);
        row("backward to forward", linked("a", "red") + linked("g", "a") + kRedStops, kRed);
        // A link to a gradient without stops must not wipe out the stops written here.
        row("to one without stops",
            "<linearGradient id='a'/><linearGradient id='g' xlink:href='#a'><stop "
            "stop-color='red'/></linearGradient>",
            kRed);
        row("to a colour", "<solidColor id='a' solid-color='red'/>" + linked("g", "a"), kTransparent);
        row("to itself", linked("g", "g"), kTransparent);
        // Following links has to end even when they lead back to where they began.
        row("cycle", linked("g", "a") + linked("a", "b") + linked("b", "g"), kTransparent);

        // Long enough that following the links with one nested call each could exhaust the stack.
        constexpr int kLong = 100000;
        QString chain = linked("g", "0");
        for (int i = 0; i < kLong; ++i)
            chain += linked(QString::number(i), QString::number(i + 1));
        row("long chain", chain + linked(QString::number(kLong), "red") + kRedStops, kRed);
    }

    void stopLinks()
    {
        QFETCH(QString, servers);
        const QBrush brush = brushOf(servers);
        QTEST(brush.gradient()->stops(), "stops");
        QTEST(brush.transform().m11(), "scale");
    }

    void brokenStopLinkWarnsOnce()
    {
        const Drawing drawing(linked("g", "gone") + kUser);
        // Announced after loading, because the link is looked up when the style is first asked
        // for. It accounts for a single message, though the loop asks twice.
        QTest::ignoreMessage(QtWarningMsg, "Could not resolve property : #gone");
        for (int i = 0; i < 2; ++i)
            QCOMPARE(drawing.style().brush.gradient()->stops(), kTransparent);
    }

    void serversMayComeLater()
    {
        // The blank before the closing bracket becomes part of the id, so the fill looks for "g "
        // and stays empty. The stroke has no such blank and finds the later server.
        QTest::ignoreMessage(QtWarningMsg, "Could not resolve property : g ");
        const Drawing drawing(
            "<g><g id='n' fill='url( #g )' stroke='url( #g)'/></g><solidColor id='g' solid-color='red'/>");
        QCOMPARE(drawing.style().pen.brush(), QBrush(Qt::red));
        QCOMPARE(drawing.style().brush, QBrush());
    }

    void serverOutlivesItsId()
    {
        // Reusing an id affects later references only: "first" keeps its red, while the group
        // after the second "g" gets blue.
        const Drawing drawing(
            "<solidColor id='g' solid-color='red'/><g id='first' fill='url(#g)' stroke='url(#g)'/>"
            "<solidColor id='g' solid-color='blue'/><solidColor solid-color='lime'/>" +
            kUser);
        QCOMPARE(drawing.style("first").brush, QBrush(Qt::red));
        QCOMPARE(drawing.style("first").pen.brush(), QBrush(Qt::red));
        QCOMPARE(drawing.style().brush, QBrush(Qt::blue));
    }

    void gradientsSpanTheShape()
    {
        // Two stops at .5 make a hard edge in the middle, so pixels close to either side tell
        // where the gradient lies.
        const QString stops = "<stop offset='.5' stop-color='red'/><stop offset='.5' stop-color='blue'/>";
        const Drawing drawing("<linearGradient id='l'>" + stops + "</linearGradient><radialGradient id='r'>" +
                              stops +
                              "</radialGradient><rect x='60' width='40' height='20' fill='url(#l)'/>"
                              "<circle cx='30' cy='70' r='20' fill='url(#r)'/>");
        const QImage picture = drawing.picture();
        // The rectangle spans x = 60 to 100, which puts the edge at 80. In the circle it lies 10
        // from the centre, at x = 40.
        QCOMPARE(picture.pixelColor(78, 10), QColor(Qt::red));
        QCOMPARE(picture.pixelColor(82, 10), QColor(Qt::blue));
        QCOMPARE(picture.pixelColor(37, 70), QColor(Qt::red));
        QCOMPARE(picture.pixelColor(43, 70), QColor(Qt::blue));
    }
};

QTEST_MAIN(tst_PaintServers)
#include "tst_paintservers.moc"
