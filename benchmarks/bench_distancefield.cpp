// Making a distance field, against painting the raster in 32 bits and walking the search table.

#include "support/FieldCounter.h"
#include "support/Ratio.h"
#include "svgscene/cache/tyxSvgCache.h"
#include "svgscene/fields/distanceField.h"

#include <QPainter>

namespace {

QPainterPath disc()
{
    QPainterPath path;
    path.addEllipse(0, 0, 100, 100);
    return path;
}

QPainterPath dashedRing()
{
    // The stroker turns the dashes into outlines, so the ring can be filled like the other shapes.
    // The pen reaches 1.5 beyond the disc on each side.
    return QPainterPathStroker(QPen(Qt::black, 3, Qt::DashLine, Qt::RoundCap)).createStroke(disc());
}

// A sliver about 139 long and 5.7 wide at its base, lying across a square of 100.
QPainterPath needle()
{
    QPainterPath path;
    path.addPolygon(QPolygonF({{0, 100}, {96, 0}, {100, 4}}));
    return path;
}

// Paints the square that the layout covers onto a raster of its size, then fills a field from that
// raster by the table walk.
QImage walkTable(const QPainterPath& path, const FieldLayout& layout)
{
    QImage raster(layout.rasterSize.toSize(), QImage::Format_ARGB32);
    raster.fill(Qt::transparent);
    const QRectF square = layout.coveredSquare(path.boundingRect());
    QPainter painter(&raster);
    painter.scale(raster.width() / square.width(), raster.height() / square.height());
    // Comes after the scaling, so the offset is in the path's own units and the square's corner
    // lands on pixel 0, 0.
    painter.translate(-square.topLeft());
    painter.fillPath(path, Qt::black);
    painter.end();

    QImage field(32, 128, QImage::Format_ARGB32);
    PixelIterator out(&field);
    walkDistanceFieldTable(raster, 128, out, kFullSearchRadius);
    return field;
}

void makeField(benchmark::State& state, const std::string& name, const QPainterPath& path)
{
    constexpr int kFieldsPerTurn = 50;
    const tyxtest::FieldCounter quiet;
    const tyxSvgCache cache;
    const auto direct = [&] {
        for (int i = 0; i < kFieldsPerTurn; ++i)
            cache.createDistanceFieldFor(path);
    };
    const auto times = tyxbench::takeTurns(state, {direct, [&] { walkTable(path, cache.fieldLayout()); }});
    // One direct turn makes 50 fields and one walk makes a single field, hence the factor: 10 ms
    // against 30 ms is 3 * 50 = 150 times as fast.
    tyxbench::report("Distance field of " + name + ": times as fast as walking the table",
                     times[1] / times[0] * kFieldsPerTurn, "at least 150");
}

BENCHMARK_CAPTURE(makeField, disc, "a disc", disc())->Iterations(3);
BENCHMARK_CAPTURE(makeField, ring, "a dashed ring", dashedRing())->Iterations(3);
BENCHMARK_CAPTURE(makeField, needle, "a needle", needle())->Iterations(3);

} // namespace
