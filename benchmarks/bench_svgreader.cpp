#include "support/CollidingNames.h"
#include "support/Ratio.h"
#include "svg/model/QSvgTinyDocument.h"
#include "svg/parser/MarkupScan.h"
#include "svg/parser/SourceText.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QXmlStreamReader>

#include <malloc.h>
#include <memory>

namespace {

constexpr int kMegabyte = 1 << 20;

/// Groups of filled and stroked paths of lines and curves, as a drawing program writes them.
QByteArray artwork(int bytes)
{
    QRandomGenerator random;
    const auto numbers = [&](int count) {
        QByteArrayList list;
        for (int i = 0; i < count; ++i)
            list << QByteArray::number(random.bounded(200.0) - 100, 'f', 3);
        return list.join(' ');
    };
    const auto color = [&] { return '#' + QByteArray::number(random.bounded(0x100000, 0x1000000), 16); };

    QByteArray file = "<svg viewBox='0 0 1280 800'>\n";
    for (int id = 0; file.size() < bytes;) {
        file += "<g transform='translate(" + numbers(2) + ")'>\n";
        for (int i = 0; i < 10; ++i) {
            file += "<path id='path" + QByteArray::number(id++) + "' fill='" + color() + "' stroke='" +
                    color() + "' stroke-width='1.5' d='M" + numbers(2) + 'c' + numbers(12) + 'l' +
                    numbers(4) + 's' + numbers(4) + 'h' + numbers(1) + "z'/>\n";
        }
        file += "</g>\n";
    }
    return file + "</svg>\n";
}

void readXmlOnly(const QByteArray& file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&buffer);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute& attribute : attributes)
            benchmark::DoNotOptimize(attribute.value().size());
    }
}

/// What a load does before the reader starts: decoding the file once, and looking it over.
void decodeAndScan(const QByteArray& file)
{
    const tyxsvg::SourceText source = tyxsvg::SourceText::read(file);
    if (!tyxsvg::MarkupScan(source.text).refusal().isEmpty())
        qFatal("The scan refuses the drawing");
}

void loading(benchmark::State& state)
{
    // Otherwise only the large drawing's memory would go back to the system between turns, and only it would
    // pay for getting the pages again.
    mallopt(M_TRIM_THRESHOLD, 512 * kMegabyte);

    const QByteArray small = artwork(kMegabyte);
    const QByteArray large = artwork(10 * kMegabyte);
    std::unique_ptr<tyxsvg::QSvgTinyDocument> document;
    const auto load = [&](const QByteArray& file) {
        document.reset(tyxsvg::QSvgTinyDocument::load(file));
        if (!document)
            qFatal("The drawing does not load");
    };
    const auto discard = [&] { document.reset(); };

    const auto seconds =
        tyxbench::takeTurns(state, {[&] { readXmlOnly(small); }, [&] { load(small); }, discard,
                                    [&] { load(large); }, discard, [&] { decodeAndScan(small); }});
    tyxbench::report("SVG reader: loading 1 MB of paths / a bare XML pass", seconds[1] / seconds[0],
                     "at most 5");
    tyxbench::report("SVG reader: loading 10 MB of paths / 1 MB", seconds[3] / seconds[1], "at most 12");
    tyxbench::report("SVG reader: decoding and scanning 1 MB of paths / a bare XML pass",
                     seconds[5] / seconds[0], "at most 0.33");
}

QByteArray entitiesNamed(const QStringList& names)
{
    QByteArray file = "<!DOCTYPE svg [\n";
    for (const QString& name : names)
        file += "<!ENTITY " + name.toUtf8() + " 'x'>\n";
    return file + "]>\n<svg/>\n";
}

QByteArray groupsNamed(const QStringList& names)
{
    QByteArray file = "<svg>\n";
    for (const QString& name : names)
        file += "<g id='" + name.toUtf8() + "'/>\n";
    return file + "</svg>\n";
}

/// Names that Qt's hash gives one value, against as many of the same lengths that it does not. Such a file is
/// refused, which should cost no more than reading the plain one.
void collidingNames(benchmark::State& state)
{
    const QStringList entities = tyxtest::collidingNames(20'000);
    const QStringList ids = tyxtest::collidingNames(40'000);
    if (entities.isEmpty())
        qFatal("Neither set of names collides in this Qt");
    const QByteArray files[] = {entitiesNamed(entities), entitiesNamed(tyxtest::plainNames(entities)),
                                groupsNamed(ids), groupsNamed(tyxtest::plainNames(ids))};
    const auto load = [](const QByteArray& file) {
        std::unique_ptr<tyxsvg::QSvgTinyDocument>(tyxsvg::QSvgTinyDocument::load(file));
    };
    const auto seconds = tyxbench::takeTurns(state, {[&] { load(files[0]); }, [&] { load(files[1]); },
                                                     [&] { load(files[2]); }, [&] { load(files[3]); }});
    tyxbench::report("SVG reader: 20,000 entities of colliding names / of plain names",
                     seconds[0] / seconds[1], "at most 1");
    tyxbench::report("SVG reader: 40,000 groups of colliding ids / of plain ids", seconds[2] / seconds[3],
                     "at most 1");
}

} // namespace

BENCHMARK(loading)->Iterations(21);
BENCHMARK(collidingNames)->Iterations(11);
