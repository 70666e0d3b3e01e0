/*
 * Checks distance fields, mostly by computing the same one in two ways. A source image goes
 * through distanceFieldFromImage() and through walkDistanceFieldTable(), and the results must
 * agree byte for byte. For outlines, the field from the cache is compared with the table walk over
 * a raster painted here with QPainter. Further tests pin the order of the search table, single
 * sample values, outlines of extreme size and the hash of a path.
 */
#include "svgscene/cache/tyxSvgCache.h"
#include "svgscene/fields/distanceField.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

// QFETCH and addColumn() pass a path through QVariant, which needs this declaration at global
// scope and ahead of the first use.
Q_DECLARE_METATYPE(QPainterPath)

namespace {

QByteArray bytesOf(const QImage& field)
{
    return QByteArray(reinterpret_cast<const char*>(field.constBits()), int(field.sizeInBytes()));
}

template <typename Compute>
QByteArray samples(int size, Compute compute)
{
    // One row holds all samples. QImage pads a row to a multiple of four bytes, so a size of 1
    // gives 4 bytes of which samples() keeps 1. The padding is never written and would spoil a
    // comparison.
    QImage field(size * size, 1, QImage::Format_Alpha8);
    PixelIterator out(&field);
    compute(out);
    return bytesOf(field).left(size * size);
}

QByteArray computed(const QImage& source, int size, int radius = kFullSearchRadius)
{
    return samples(size,
                   [&](PixelIterator& out) { distanceFieldFromImage(source, size, out, radius, false); });
}

QByteArray walked(const QImage& source, int size)
{
    return samples(size,
                   [&](PixelIterator& out) { walkDistanceFieldTable(source, size, out, kFullSearchRadius); });
}

QImage emptySource(int width, int height)
{
    QImage source(width, height, QImage::Format_ARGB32);
    source.fill(Qt::transparent);
    return source;
}

/// The raster of a field, painted the plain way.
QImage rasterOf(const QPainterPath& path)
{
    const QRectF bounds = path.boundingRect();
    const qreal side = qMax(bounds.width(), bounds.height());
    // 1792 is 2048 less a margin of 128 on both sides, so the longer side of the bounds fills the
    // raster up to the margins. The painter applies the transforms below to the path in reverse
    // order: centre it in its square, move that to the origin, scale, add the margin.
    const float scale = 1792.0f / float(side);
    QImage raster = emptySource(2048, 2048);
    QPainter painter(&raster);
    painter.translate(128, 128);
    painter.scale(scale, scale);
    painter.translate(-bounds.topLeft());
    painter.translate((side - bounds.width()) / 2, (side - bounds.height()) / 2);
    painter.fillPath(path, Qt::black);
    return raster;
}

QPainterPath star(Qt::FillRule rule)
{
    QPainterPath path;
    // The five edges cross each other, so the middle is a hole under the odd-even rule and solid
    // under the winding rule.
    path.addPolygon(QPolygonF({{50, 3}, {79, 91}, {4, 36.5}, {96, 36.5}, {21, 91}}));
    path.setFillRule(rule);
    return path;
}

} // namespace

class DistanceFieldTest : public QObject
{
    Q_OBJECT

private slots:
    void tableIsOrderedByDistance()
    {
        const auto& table = distanceFieldSearchTable();
        const auto entry = [&](size_t i) { return QVector<int>{table[i].dx, table[i].dy, table[i].d}; };
        QCOMPARE(table.size(), size_t(51429));
        QCOMPARE(entry(0), QVector<int>({0, 0, 0}));
        QCOMPARE(entry(1), QVector<int>({0, -1, 1}));
        QCOMPARE(entry(2), QVector<int>({-1, 0, 1}));
        QCOMPARE(entry(6), QVector<int>({1, -1, 1}));
        // The distance drops its fraction: (90, 91) is 127.99 long and counts as 127. For the same
        // reason the diagonal neighbour in entry 6 has distance 1.
        QCOMPARE(entry(51428), QVector<int>({90, 91, 127}));
    }

    void fieldOfOutlineIsThatOfTheTable_data()
    {
        QTest::addColumn<QPainterPath>("path");
        QTest::newRow("star with a hole") << star(Qt::OddEvenFill);

        QPainterPath curve({-30, 7});
        curve.cubicTo(400, -90, -200, 160, 55.5, 333);
        QPainterPathStroker stroker;
        stroker.setWidth(9);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setDashPattern(Qt::DashDotLine);
        QTest::newRow("tall dashed curve") << stroker.createStroke(curve);

        QPainterPath comb;
        // The bounds are 0.3 wide, which makes the scale about 5973. The thinnest tooth is then
        // 0.6 pixels wide and the bar below is 1.2 pixels high.
        for (int i = 0; i < 30; ++i)
            comb.addRect(i * 0.01, i * 0.0007, 0.0001 * (1 + i), 0.2);
        comb.addRect(0, 0.25, 0.3, 0.0002);
        QTest::newRow("tiny comb of hairlines") << comb;
    }

    void fieldOfOutlineIsThatOfTheTable()
    {
        QFETCH(QPainterPath, path);
        const QImage field = tyxSvgCache().createDistanceFieldFor(path);
        // Four samples share a 32-bit pixel, so 128 samples in a row make an image 32 pixels wide.
        QCOMPARE(field.size(), QSize(32, 128));
        QCOMPARE(bytesOf(field), walked(rasterOf(path), 128));
    }

    // Odd sizes, single pixels, half-transparent ones, and shapes that touch the sides.
    void fieldOfAnyImageIsThatOfTheTable()
    {
        QRandomGenerator random(4);
        for (int round = 0; round < 150; ++round) {
            QImage source = emptySource(random.bounded(1, 400), random.bounded(1, 400));
            QPainter painter(&source);
            // Source mode stores the alpha of the brush as it is. Blending would let overlapping
            // shapes add up and lose the values close to one half.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setPen(Qt::NoPen);
            if (round % 3 == 0)
                painter.fillRect(source.rect(), Qt::black);
            for (int shapes = random.bounded(1 << (round % 9)); shapes >= 0; --shapes) {
                const int largest = 2 << random.bounded(8);
                // Braces evaluate their values from left to right, which keeps the order of the
                // random draws the same for every compiler. Parentheses would leave it open.
                const QRect box{random.bounded(source.width()), random.bounded(source.height()),
                                random.bounded(1, largest), random.bounded(1, largest)};
                painter.setBrush(QColor(9, 99, 199, random.bounded(126, 130)));
                shapes % 2 ? painter.drawEllipse(box) : painter.drawRect(box);
            }
            painter.end();
            const int size = random.bounded(1, 20);
            QVERIFY2(computed(source, size) == walked(source, size), qPrintable(QString::number(round)));
        }
    }

    // Caches that are prepared on one machine are shipped to others.
    void fieldIsTheSameOnEveryMachine()
    {
        const QByteArray field = bytesOf(tyxSvgCache().createDistanceFieldFor(star(Qt::WindingFill)));
        QCOMPARE(QCryptographicHash::hash(field, QCryptographicHash::Md5).toHex(),
                 "63698d4948bfe4a90cd2b11830fb9325");
    }

    void sampleTellsItsDistance_data()
    {
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("inside");
        QTest::addColumn<int>("outside");
        // A sample is 127 plus the distance inside a shape and 127 minus it outside. Beyond the
        // reach of the search it is 255 or 0.
        QTest::newRow("next to the edge") << -1 << 1 << 128 << 126;
        QTest::newRow("just in reach") << -1 << 127 << 254 << 0;
        QTest::newRow("out of reach") << -1 << 128 << 255 << 0;
        QTest::newRow("radius 0, near") << 0 << 16 << 143 << 111;
        QTest::newRow("radius 0, far") << 0 << 20 << 255 << 0;
        QTest::newRow("radius 1, near") << 1 << 32 << 159 << 95;
        QTest::newRow("radius 1, far") << 1 << 33 << 255 << 0;
        QTest::newRow("radius 2, near") << 2 << 64 << 191 << 63;
        QTest::newRow("radius 2, far") << 2 << 65 << 255 << 0;
        QTest::newRow("unknown radius") << 3 << 100 << 227 << 27;
    }

    void sampleTellsItsDistance()
    {
        QFETCH(int, radius);
        QFETCH(int, distance);
        QImage source = emptySource(300, 9);
        // With a size of 1 the sample sits at the middle of the image, (150, 4), so this pixel is
        // exactly the given distance away.
        source.setPixel(150 + distance, 4, 0xff000000);
        // A plain char may be signed and would turn 255 into -1, hence the cast to uchar first.
        QTEST(int(uchar(computed(source, 1, radius)[0])), "outside");
        source.invertPixels(QImage::InvertRgba);
        QTEST(int(uchar(computed(source, 1, radius)[0])), "inside");
    }

    void outlineWithoutUsableExtentHasAnEmptyField()
    {
        // The scale is a float. It overflows for a side of 0, 1e-40 or 1e-37, and 1e100 does not
        // fit a float itself.
        for (qreal side : {0.0, 1e-40, 1e-37, 1e100}) {
            QPainterPath path;
            path.addRect(0, 0, side, side);
            QCOMPARE(bytesOf(tyxSvgCache().createDistanceFieldFor(path)), QByteArray(128 * 128, 0));
        }
    }

    void pathHashIsDefinedForAnyCoordinate()
    {
        const auto hashAt = [](qreal x, uint seed = 0) { return qHash(QPainterPath({x, 0}), seed); };
        constexpr uint kOrigin = 4079174360;
        // Coordinates count in whole thousandths, cut towards zero: -0.0015 is one step down, not
        // two. Values beyond the range of int stop at its ends and NaN counts as 0, since a plain
        // conversion of these is undefined in C++.
        constexpr uint kPerThousandth = 6534 * 6534;
        QCOMPARE(qHash(QPainterPath(), 12345), 12345u);
        QCOMPARE(hashAt(0), kOrigin);
        QCOMPARE(hashAt(0, 7), kOrigin ^ 7);
        QCOMPARE(hashAt(-0.0015), kOrigin - kPerThousandth);
        QCOMPARE(hashAt(1e30), kOrigin + 0x7fffffffu * kPerThousandth);
        QCOMPARE(hashAt(-1e30), kOrigin + 0x80000000u * kPerThousandth);
        QCOMPARE(hashAt(qQNaN()), kOrigin);
    }
};

QTEST_GUILESS_MAIN(DistanceFieldTest)
#include "tst_distancefield.moc"
