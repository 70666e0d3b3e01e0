// From nothing to the first frame of a screen with 200 different drawings: without a disk cache, with one,
// and the same screen of plain rectangles.

#include "support/FieldCounter.h"
#include "support/Ratio.h"
#include "support/Scene.h"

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
void start(std::vector<std::unique_ptr<tyxtest::Scene>>& scenes, const QString& delegate)
{
    auto& scene = *scenes.emplace_back(new tyxtest::Scene);
    QEventLoop loop;
    QObject::connect(&scene, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    const QString qml =
        QStringLiteral("Grid { columns: 20; Repeater { model: %1; %2 } }").arg(kDrawings).arg(delegate);
    if (!scene.loadText(qml.toUtf8()))
        qFatal("The scene does not load");
    scene.update();
    loop.exec();
}

void firstFrame(benchmark::State& state)
{
    const QTemporaryDir folder;
    for (int number = 0; number < kDrawings; ++number)
        writeDrawing(folder.filePath(QString::number(number)), number);
    const QString drawing =
        QStringLiteral("TYXSvgItem { width: 48; height: 48; source: 'file://%1/' + index }")
            .arg(folder.path());
    const QString descriptor =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/cache.dscr";

    tyxtest::FieldCounter fields;
    int coldFields = 0;
    int warmFields = 0;
    std::vector<std::unique_ptr<tyxtest::Scene>> scenes;
    const auto cold = [&] {
        QFile::remove(descriptor);
        start(scenes, drawing);
        coldFields = fields.take();
    };
    const auto warm = [&] {
        start(scenes, drawing);
        warmFields += fields.take();
    };
    const auto plain = [&] {
        start(scenes, "Rectangle { width: 48; height: 48; radius: 24; color: 'navy' }");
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

} // namespace
