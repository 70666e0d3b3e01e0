#include "support/CollidingNames.h"
#include "support/Ratio.h"
#include "svg/model/QSvgTinyDocument.h"
#include "svg/parser/MarkupScan.h"
#include "svg/parser/NameHashes.h"
#include "svg/parser/SourceText.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QXmlStreamReader>

#include <algorithm>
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

/// The artwork with `head` in front of its elements, to `bytes` in all.
QByteArray after(const QByteArray& head, int bytes)
{
    const QByteArray art = artwork(bytes - head.size());
    const int body = art.indexOf('\n') + 1;
    return art.left(body) + head + art.mid(body);
}

/// References to an entity of squares, as many as the scan lets the file's characters stand for.
QByteArray mostFromEntities(int bytes)
{
    const QByteArray squares = QByteArray("<rect width='1' height='1'/>").repeated(146);
    const qint64 most = tyxsvg::MarkupScan::mostFromEntities(bytes);
    const QByteArray file = after(QByteArray("&e;").repeated(int(most / squares.size()) - 1), bytes);
    return "<!DOCTYPE svg [<!ENTITY e \"" + squares + "\">]>" + file;
}

/// Bare groups given defaults by the DTD, as much as the scan lets the file's characters add. A default costs
/// the reader about as much whatever its length, and counts as written out (" a='1'", 6 characters), and an
/// element costs it more than its characters: of the numbers of defaults tried, three to each group of a file
/// that is all groups cost the most.
QByteArray mostFromDefaults(int bytes)
{
    constexpr int kDefaults = 3;
    const QByteArray group = "<g/>";
    const qint64 most = tyxsvg::MarkupScan::mostFromEntities(bytes);
    QByteArray head = "<!DOCTYPE svg [<!ATTLIST g";
    for (int i = 0; i < kDefaults; ++i)
        head += ' ' + QByteArray(1, char('a' + i)) + " CDATA '1'";
    head += ">]>";
    const int groups =
        int(std::min<qint64>(most / (6 * kDefaults), (bytes - head.size() - 100) / group.size()));
    return head + after(group.repeated(groups), bytes - head.size());
}

/// The literals of a DTD that walk a chain of entities: as many as may be defined.
constexpr int kChainLiterals = tyxsvg::MarkupScan::kMostAttributeDefinitions;

/// The name of an entity of a chain: short, in capitals, as no name that XML itself declares is.
QByteArray chainName(int number)
{
    QByteArray letters;
    do {
        letters += char('A' + number % 26);
        number /= 26;
    } while (number > 0);
    return letters;
}

/// What each entity of a chain stands for: a reference to the next and `tail`, the last one a reference that
/// stays as written.
QByteArrayList chainLinks(int entities, const QByteArray& tail)
{
    QByteArrayList links;
    for (int i = 1; i < entities; ++i)
        links << "&" + chainName(i) + ";" + tail;
    links << "&end;" + tail;
    return links;
}

/// A DTD of `first` declarations, then of the chain of `links`, and of the literals, each of which walks the
/// chain `walks` times. A declaration between two literals may change what the chain ends in, so each
/// literal walks it anew. With the artwork, to `bytes`.
QByteArray literalsWalkingAChain(int bytes, const QByteArrayList& links, int walks,
                                 const QByteArray& first = {})
{
    QByteArray dtd = "<!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 1.1//EN' "
                     "'http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd' [\n" +
                     first;
    for (int i = 0; i < links.size(); ++i)
        dtd += "<!ENTITY " + chainName(i) + " '" + links[i] + "'>\n";
    const QByteArray literal = ("&" + chainName(0) + ";").repeated(walks);
    for (int i = 0; i < kChainLiterals; ++i) {
        dtd += "<!ATTLIST desc a" + QByteArray::number(i) + " CDATA '" + literal + "'>\n<!ENTITY x" +
               QByteArray::number(i) + " 'x'>\n";
    }
    dtd += "]>\n";
    return dtd + artwork(bytes - dtd.size());
}

/// The characters that the reader reads to walk a chain once.
qint64 walkOf(const QByteArrayList& links)
{
    qint64 read = 0;
    for (const QByteArray& link : links)
        read += link.size();
    return read;
}

/// The literals walk the chain as often as the scan lets the reader, with the chain nearly as long as the
/// entities may be.
QByteArray literalsWalkingAChainMostOften(int bytes)
{
    const qint64 most = tyxsvg::MarkupScan::mostFromEntities(bytes);
    QByteArrayList links = chainLinks(tyxsvg::MarkupScan::kMostEntities - kChainLiterals, {});
    qint64 walk = walkOf(links);
    const qint64 walks = most / (kChainLiterals * walk) + 1;
    while (kChainLiterals * walks * walk > most) { // the chain ends one entity sooner
        const QByteArray end = links.takeLast();
        walk -= end.size() + links.last().size();
        links.last() = end;
        walk += end.size();
    }
    return literalsWalkingAChain(bytes, links, int(walks));
}

/// The longest chain, of entities that hold references to a name not declared: the scan measures literals
/// anew until what they stand for is beyond its bound, and refuses the file.
QByteArray literalsWalkingAChainBeyondTheBound(int bytes)
{
    return literalsWalkingAChain(
        bytes, chainLinks(tyxsvg::MarkupScan::kMostEntities - kChainLiterals, QByteArray("&u;").repeated(40)),
        1);
}

/// Elements of the most attributes that the scan lets through, with prefixed names, which the reader's check
/// for repeated names takes longest over.
QByteArray elementsOf(int attributes, int bytes)
{
    QByteArray element = "<g";
    for (int i = 0; i < attributes; ++i)
        element += ' ' + QByteArray(1, char('a' + i / 26 % 26)) + char('a' + i % 26) + ':' +
                   char('a' + i / 676) + "=''";
    element += "/>\n";
    return "<svg>\n" + element.repeated(bytes / element.size()) + "</svg>\n";
}

/// The most entity declarations that the scan lets through, and a drawing of nothing.
QByteArray mostEntities()
{
    QByteArray declarations;
    for (int i = 0; i < tyxsvg::MarkupScan::kMostEntities; ++i)
        declarations += "<!ENTITY e" + QByteArray::number(i) + " 'e'>";
    return "<!DOCTYPE svg [" + declarations + "]><svg/>";
}

/// One attribute whose type lists many values.
QByteArray longEnumeration(int bytes)
{
    QByteArray values;
    for (int i = 0; values.size() < bytes; ++i)
        values += "v" + QByteArray::number(i) + '|';
    return "<!DOCTYPE svg [<!ATTLIST g a (" + values + "v) #IMPLIED>]><svg/>";
}

/// Loads a drawing that must load, or one that must be refused.
void load(const QByteArray& file)
{
    if (!std::unique_ptr<tyxsvg::QSvgTinyDocument>(tyxsvg::QSvgTinyDocument::load(file)))
        qFatal("The drawing does not load");
}

void refuse(const QByteArray& file)
{
    if (std::unique_ptr<tyxsvg::QSvgTinyDocument>(tyxsvg::QSvgTinyDocument::load(file)))
        qFatal("The drawing loads");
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
    const QStringList entities = tyxtest::collidingNames(tyxsvg::MarkupScan::kMostEntities);
    const QStringList ids = tyxtest::collidingNames(40'000);
    if (entities.isEmpty())
        qFatal("Neither set of names collides in this Qt");
    // Past 16,411 names a table has 32,771 buckets: the last names crowd one of them.
    const QStringList crowding = tyxtest::namesOfOneBucket(13'485, 32'771);
    if (crowding.size() < 13'485)
        qFatal("Qt's hash is of neither form");
    const QStringList crowded =
        tyxtest::plainNames(QVector<QString>(20'000, crowding.value(0)).toList()) + crowding;
    const QByteArray files[] = {entitiesNamed(entities), entitiesNamed(tyxtest::plainNames(entities)),
                                groupsNamed(ids),        groupsNamed(tyxtest::plainNames(ids)),
                                groupsNamed(crowded),    groupsNamed(tyxtest::plainNames(crowded))};
    const auto seconds = tyxbench::takeTurns(state, {[&] { refuse(files[0]); }, [&] { load(files[1]); },
                                                     [&] { refuse(files[2]); }, [&] { load(files[3]); },
                                                     [&] { refuse(files[4]); }, [&] { load(files[5]); }});
    tyxbench::report("SVG reader: 10,000 entities of colliding names / of plain names",
                     seconds[0] / seconds[1], "at most 1");
    tyxbench::report("SVG reader: 40,000 groups of colliding ids / of plain ids", seconds[2] / seconds[3],
                     "at most 1");
    tyxbench::report("SVG reader: 33,485 groups, the last 13,485 of ids that one table bucket holds / of "
                     "plain ids",
                     seconds[4] / seconds[5], "at most 1");
}

/// 2 MB of references to the last of the entities, which looks through those of its hash value.
QByteArray referringToTheLastEntity(const QStringList& names)
{
    QByteArray file = "<!DOCTYPE svg [\n";
    for (const QString& name : names)
        file += "<!ENTITY " + name.toUtf8() + " 'x'>\n";
    const QByteArray reference = "&" + names.last().toUtf8() + ";";
    return file + "]>\n<svg><text>" + reference.repeated(2 * kMegabyte / reference.size()) +
           "</text></svg>\n";
}

/// 2 MB of uses of the last of the groups.
QByteArray usingTheLastGroup(const QStringList& names)
{
    const QByteArray use = "<use href='#" + names.last().toUtf8() + "'/>\n";
    QByteArray file = groupsNamed(names);
    return file.insert(file.lastIndexOf("</svg>"), use.repeated(2 * kMegabyte / use.size()));
}

/// Where Qt hashes a string as a sum, as on ARMv7: names in groups of as many of one hash value as a table
/// may hold, against as many plain names of the same length. Ids, each group of its own value, and the same
/// with the bucket of each group in the last table as full as it may be; and look-ups of the last of one
/// group, in entities and ids.
void namesSharingHashValues(benchmark::State& state)
{
    const tyxtest::HashingAsASum sum;
    // Tables of 131,102 to 262,147 names have 262,147 buckets.
    const int count = 200'000;
    const uint buckets = 262'147;
    const int perValue = tyxsvg::NameHashes::kMostNamesOfOneHash;
    const int perBucket = tyxtest::mostInABucketWhenFirstThatBig(buckets, 131'101);
    const QStringList groups = tyxtest::namesFillingBuckets(count, perValue, perValue, buckets);
    const QStringList entities = tyxtest::namesCollidingInSums(tyxsvg::MarkupScan::kMostEntityNamesOfOneHash);
    const QStringList ids = tyxtest::namesCollidingInSums(perValue);
    const QByteArray files[] = {
        groupsNamed(groups),
        groupsNamed(tyxtest::namesFillingBuckets(count, perValue, perBucket, buckets)),
        groupsNamed(tyxtest::plainNames(groups)),
        referringToTheLastEntity(entities),
        referringToTheLastEntity(tyxtest::plainNames(entities)),
        usingTheLastGroup(ids),
        usingTheLastGroup(tyxtest::plainNames(ids))};
    // Each time that a literal walks the chain anew, the scan looks again for the name that is not declared,
    // among the 16 entities of its value.
    const QStringList sharing =
        tyxtest::namesCollidingInSums(tyxsvg::MarkupScan::kMostEntityNamesOfOneHash + 1);
    QByteArray declarations;
    for (int i = 0; i + 1 < sharing.size(); ++i)
        declarations += "<!ENTITY " + sharing[i].toUtf8() + " 'x'>\n";
    const int chain = tyxsvg::MarkupScan::kMostEntities - kChainLiterals - int(sharing.size());
    const QByteArray awaiting = literalsWalkingAChain(
        2 * kMegabyte, chainLinks(chain, ("&" + sharing.last().toUtf8() + ";").repeated(10)), 1,
        declarations);
    const QByteArray paths = artwork(2 * kMegabyte);

    std::vector<std::function<void()>> contestants;
    for (const QByteArray& file : files)
        contestants.push_back([&] { load(file); });
    contestants.push_back([&] { refuse(awaiting); });
    contestants.push_back([&] { load(paths); });
    const auto seconds = tyxbench::takeTurns(state, contestants);
    const std::string onTheSum = "SVG reader, hash as a sum: ";
    tyxbench::report(onTheSum + "200,000 ids in groups of 128 of one value / plain ids",
                     seconds[0] / seconds[2], "at most 2");
    tyxbench::report(onTheSum + "the same with the buckets of the groups full / plain ids",
                     seconds[1] / seconds[2], "at most 2");
    tyxbench::report(onTheSum + "2 MB of references to the last of 16 entities of one value / of plain names",
                     seconds[3] / seconds[4], "at most 3");
    tyxbench::report(onTheSum + "2 MB of uses of the last of 128 ids of one value / of plain ids",
                     seconds[5] / seconds[6], "at most 3");
    tyxbench::report(onTheSum +
                         "refusing 2 MB whose literals each walk 9,883 entities of 10 references to a "
                         "name of the value of 16 entities anew, up to the bound / loading 2 MB of paths",
                     seconds[7] / seconds[8], "at most 3");
}

/// Files made to cost the most within the scan's limits, against plain files of the same size.
void worstFiles(benchmark::State& state)
{
    mallopt(M_TRIM_THRESHOLD, 512 * kMegabyte);
    const int size = 2 * kMegabyte;
    const QByteArray paths = artwork(size);
    const QByteArray entities = mostFromEntities(size);
    const QByteArray squares =
        "<svg>" + QByteArray("<rect width='1' height='1'/>").repeated(size / 28) + "</svg>";
    const QByteArray declarations = mostEntities();
    const QByteArray fewPaths = artwork(declarations.size());
    const QByteArray attributes = elementsOf(tyxsvg::MarkupScan::kMostAttributes, size);
    const QByteArray fewAttributes = elementsOf(10, size);
    const QByteArray enumeration = longEnumeration(size);
    const QByteArray defaults = mostFromDefaults(size);
    const QByteArray literals = literalsWalkingAChainMostOften(size);
    const QByteArray literalsBeyond = literalsWalkingAChainBeyondTheBound(size);

    const auto seconds = tyxbench::takeTurns(
        state,
        {[&] { load(paths); }, [&] { load(entities); }, [&] { load(squares); }, [&] { load(declarations); },
         [&] { load(fewPaths); }, [&] { load(fewAttributes); }, [&] { load(attributes); },
         [&] { readXmlOnly(enumeration); }, [&] { decodeAndScan(enumeration); }, [&] { load(defaults); },
         [&] { decodeAndScan(literals); }, [&] { load(literals); }, [&] { refuse(literalsBeyond); }});
    tyxbench::report("SVG reader: 2 MB whose entities stand for the most squares / 2 MB of squares",
                     seconds[1] / seconds[2], "at most 6");
    tyxbench::report("SVG reader: the same / 2 MB of paths", seconds[1] / seconds[0], "at most 12");
    tyxbench::report("SVG reader: the most entity declarations / paths of the same size",
                     seconds[3] / seconds[4], "at most 3");
    tyxbench::report("SVG reader: 2 MB of elements of the most attributes / of 10", seconds[6] / seconds[5],
                     "at most 5");
    tyxbench::report("SVG reader: 2 MB whose defaults add the most / 2 MB of squares",
                     seconds[9] / seconds[2], "at most 6");
    tyxbench::report("SVG reader: the same / 2 MB of paths", seconds[9] / seconds[0], "at most 12");
    tyxbench::report("SVG reader: decoding and scanning 2 MB whose 100 literals each walk a chain of 9,528 "
                     "entities anew, twice / loading 2 MB of paths",
                     seconds[10] / seconds[0], "at most 3");
    tyxbench::report("SVG reader: loading the same / 2 MB of squares", seconds[11] / seconds[2], "at most 6");
    tyxbench::report("SVG reader: the same / 2 MB of paths", seconds[11] / seconds[0], "at most 12");
    tyxbench::report("SVG reader: refusing 2 MB whose literals each walk 9,900 entities of 40 references "
                     "that stay as written anew, up to the bound / loading 2 MB of paths",
                     seconds[12] / seconds[0], "at most 3");
    tyxbench::report("SVG reader: decoding and scanning a 2 MB attribute type / a bare XML pass",
                     seconds[8] / seconds[7], "at most 0.5");
}

} // namespace

BENCHMARK(loading)->Iterations(21);
BENCHMARK(collidingNames)->Iterations(11);
BENCHMARK(namesSharingHashValues)->Iterations(9);
BENCHMARK(worstFiles)->Iterations(9);
