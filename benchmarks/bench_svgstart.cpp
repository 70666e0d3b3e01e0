// From nothing to the first frame of a screen with 200 different drawings: without a disk cache, with one,
// and the same screen of plain rectangles. Then of drawings with more dashes than a drawing may have, and of
// drawings of the ids that share the most hash values.

#include "support/CollidingNames.h"
#include "support/FieldCounter.h"
#include "support/Ratio.h"
#include "support/Scene.h"

#include "svg/parser/NameHashes.h"

#include <QEventLoop>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr int kDrawings = 200;

/// A badge of two shapes, neither of which any other badge has.
void writeDrawing(const QString& fileName, int number)
{
    QFile file(fileName);
    file.open(QIODevice::WriteOnly);
    file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>"
                              "<circle cx='50' cy='50' r='%1' fill='navy' stroke='orange' stroke-width='6'/>"
                              "<path d='M30 %1 Q50 5 70 40 T50 80 Z' fill='white'/></svg>")
                   .arg(36 + number * 0.05)
                   .toUtf8());
}

/// The scene outlives the call, so that writing the cache is not counted as starting.
void start(std::vector<std::unique_ptr<tyxtest::Scene>>& scenes, const QString& qml)
{
    auto& scene = *scenes.emplace_back(new tyxtest::Scene);
    QEventLoop loop;
    QObject::connect(&scene, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    if (!scene.loadText(qml.toUtf8()))
        qFatal("The scene does not load");
    scene.update();
    loop.exec();
}

QString grid(const QString& delegate)
{
    return QStringLiteral("Grid { columns: 20; Repeater { model: %1; %2 } }").arg(kDrawings).arg(delegate);
}

QString descriptor()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/cache.dscr";
}

void firstFrame(benchmark::State& state)
{
    const QTemporaryDir folder;
    for (int number = 0; number < kDrawings; ++number)
        writeDrawing(folder.filePath(QString::number(number)), number);
    const QString drawing =
        QStringLiteral("TYXSvgItem { width: 48; height: 48; source: 'file://%1/' + index }")
            .arg(folder.path());

    tyxtest::FieldCounter fields;
    int coldFields = 0;
    int warmFields = 0;
    std::vector<std::unique_ptr<tyxtest::Scene>> scenes;
    const auto cold = [&] {
        QFile::remove(descriptor());
        start(scenes, grid(drawing));
        coldFields = fields.take();
    };
    const auto warm = [&] {
        start(scenes, grid(drawing));
        warmFields += fields.take();
    };
    const auto plain = [&] {
        start(scenes, grid("Rectangle { width: 48; height: 48; radius: 24; color: 'navy' }"));
    };
    const auto shutDown = [&] { scenes.clear(); };
    const auto times = tyxbench::takeTurns(state, {cold, shutDown, warm, shutDown, plain, shutDown});

    tyxbench::report("200 drawings, first start: fields made", coldFields, "800");
    tyxbench::report("200 drawings, second start: fields made", warmFields, "0");
    tyxbench::report("200 drawings, first frame: cold start / warm start", times[0] / times[2],
                     "well above 1");
    tyxbench::report("200 drawings, first frame: warm start / 200 Rectangles", times[2] / times[4],
                     "for the record");
}

BENCHMARK(firstFrame)->Iterations(5);

/// Paths of one length with 32 dashes of a unit: a length of 199000 asks for 99,500 dashes each, just within
/// what one stroke may have, and 199.00 for 99.5 in a file of the same size.
void writeDashes(const QString& fileName, int paths, const char* length, const char* stroke)
{
    QFile file(fileName);
    file.open(QIODevice::WriteOnly);
    file.write("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 199000 10'>");
    const QByteArray path = QByteArray("<path d='M0 0H") + length + "' stroke='" + stroke +
                            "' stroke-dasharray='" + QByteArray("1 ").repeated(31) + "1'/>";
    file.write(path.repeated(paths));
    file.write("</svg>");
}

void dashedFirstFrame(benchmark::State& state)
{
    const QTemporaryDir folder;
    writeDashes(folder.filePath("long"), 400, "199000", "blue");
    writeDashes(folder.filePath("short"), 400, "199.00", "blue");
    writeDashes(folder.filePath("long, not shown"), 100, "199000", "none");
    writeDashes(folder.filePath("short, not shown"), 100, "199.00", "none");

    const tyxtest::FieldCounter quiet;
    std::vector<std::unique_ptr<tyxtest::Scene>> scenes;
    const auto show = [&](const char* name) {
        return [&scenes, name, url = QUrl::fromLocalFile(folder.filePath(name))] {
            QFile::remove(descriptor());
            start(scenes, "TYXSvgItem { width: 400; height: 100; source: '" + url.toString() + "' }");
        };
    };
    const auto shutDown = [&] { scenes.clear(); };
    const auto times =
        tyxbench::takeTurns(state, {show("long"), shutDown, show("short"), shutDown, show("long, not shown"),
                                    shutDown, show("short, not shown"), shutDown});

    tyxbench::report("400 dashed paths (54 KB), first frame: 99,500 dashes each / 99.5 each",
                     times[0] / times[2], "at most 10");
    tyxbench::report("100 dashed paths not stroked (13 KB), first frame: 99,500 dashes each / 99.5 each",
                     times[4] / times[6], "at most 10");
}

BENCHMARK(dashedFirstFrame)->Iterations(5);

/// Squares of one outline in a grid, one to each id.
void writeSquares(const QString& fileName, const QStringList& ids)
{
    QFile file(fileName);
    file.open(QIODevice::WriteOnly);
    file.write("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 400 200'>");
    for (int i = 0; i < ids.size(); ++i) {
        file.write(QStringLiteral("<rect id='%1' transform='translate(%2 %3)' width='1' height='1'/>")
                       .arg(ids[i])
                       .arg(i % 200 * 2)
                       .arg(i / 200 * 2)
                       .toUtf8());
    }
    file.write("</svg>");
}

/// Where Qt hashes a string as a sum, as on ARMv7: 20,000 squares whose ids are in groups of as many of one
/// value as a drawing may have, each group's bucket of the last table as full as it may be, against as many
/// of plain ids of the same length.
void idsSharingHashValuesFirstFrame(benchmark::State& state)
{
    const tyxtest::HashingAsASum sum;
    // Tables of 16,412 to 32,771 names have 32,771 buckets.
    const int perValue = tyxsvg::NameHashes::kMostNamesOfOneHash;
    const QStringList crowded = tyxtest::namesFillingBuckets(
        20'000, perValue, tyxtest::mostInABucketWhenFirstThatBig(32'771, 16'411), 32'771);
    const QStringList plain = tyxtest::plainNames(crowded);
    const QTemporaryDir folder;
    writeSquares(folder.filePath("crowded"), crowded);
    writeSquares(folder.filePath("plain"), plain);

    const tyxtest::FieldCounter quiet;
    std::vector<std::unique_ptr<tyxtest::Scene>> scenes;
    // A node item finds the last id, at the end of its chain.
    const auto show = [&](const char* name, const QString& lastId) {
        return [&scenes, lastId, url = QUrl::fromLocalFile(folder.filePath(name))] {
            QFile::remove(descriptor());
            start(scenes, "TYXSvgItem { width: 400; height: 200; source: '" + url.toString() +
                              "'; TYXSvgNode { nodeId: '" + QString(lastId).replace('\\', "\\\\") +
                              "'; fillColor: 'red' } }");
        };
    };
    const auto shutDown = [&] { scenes.clear(); };
    const auto times = tyxbench::takeTurns(
        state, {show("crowded", crowded.last()), shutDown, show("plain", plain.last()), shutDown});
    tyxbench::report(
        "20,000 squares, hash as a sum, first frame: ids in full buckets of groups of 128 of one "
        "value / plain ids",
        times[0] / times[2], "at most 2");
}

BENCHMARK(idsSharingHashValuesFirstFrame)->Iterations(5);

} // namespace
