/*
 * Tests how tyxSvgCache keeps distance fields on disk between runs. The main instrument is a
 * FieldCounter: an outline that is restored costs no new field, one that is not costs one, and
 * take() tells how many were made since it was last asked. run() plays a whole application, whose
 * cache is written when its last reference goes away. init() gives each test a new OpenGL context,
 * counter and scratch folder, and some tests drop the context on purpose.
 */
#include "CurrentContext.h"
#include "support/FieldCounter.h"
#include "svgscene/cache/tyxSubTexture.h"
#include "svgscene/cache/tyxSvgCache.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/resource.h>

using Cache = tyx::refptr<tyxSvgCache>;
using Damage = std::function<void(QJsonObject& entry, const QDir& folder)>;
// QTest needs this to carry the type in a data column.
Q_DECLARE_METATYPE(Damage)

/// What becomes of the intact entry beside a damaged one.
enum Neighbour { Restored, MadeAgain, KnownAlready };
Q_DECLARE_METATYPE(Neighbour)

namespace {

// Has the form of the cache's own atlas ids, 38 characters with the braces, without being one that
// a test run has produced.
const QString kForeignId = "{01234567-89ab-4def-8123-456789abcdef}";

QPainterPath outline(int number)
{
    QPainterPath path;
    // The height depends on the number, so different numbers are different outlines to the cache.
    path.addEllipse(0, 0, 100, 20 + number);
    return path;
}

QByteArray serialised(const QPainterPath& path)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << path;
    return bytes;
}

QDir preparedFolder()
{
    // The cache also reads this folder beside the executable, without being told to.
    return QCoreApplication::applicationDirPath() + "/SvgCache";
}

Cache cacheIn(const QDir& folder)
{
    Cache cache = new tyxSvgCache;
    cache->setCacheDirectory(folder);
    return cache;
}

/// One run of an application that shows the outlines from `first` to `last`.
void run(const QDir& folder, int first, int last)
{
    // The cache writes itself to the folder when this reference goes out of scope.
    const Cache cache = cacheIn(folder);
    for (int number = first; number <= last; ++number)
        cache->get(outline(number));
}

QImage fieldOf(const Cache& cache, const QPainterPath& path)
{
    // The cast relies on the cache handing out textures of this class.
    const auto* texture = static_cast<tyxSubTexture*>(cache->get(path));
    const QRect texels = texture->rectangle();
    // One pixel of the atlas image holds four texels side by side, so x and width are divided by 4
    // while y and height are not: a field of 128 x 128 texels is 32 x 128 pixels.
    return texture->atlas()->image().copy(texels.x() / 4, texels.y(), texels.width() / 4, texels.height());
}

QStringList filesIn(const QDir& folder)
{
    // A QDir may hold on to a listing it has already read, so a new one is made each time. Hidden
    // entries are included to expose temporary files left behind.
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

void writeFile(const QString& name, const QByteArray& content)
{
    QFile file(name);
    // A failure here leaves just this helper. The test is marked as failed but carries on.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
}

QJsonObject descriptorIn(const QDir& folder)
{
    QFile file(folder.filePath("cache.dscr"));
    file.open(QIODevice::ReadOnly);
    // A file that is absent or no valid JSON gives an empty object.
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString imageOf(const QJsonObject& entry, const QDir& folder)
{
    return folder.filePath(entry["atlas-id"].toString() + ".png");
}

} // namespace

class DiskCacheTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Any cache would read a prepared folder left by an earlier test, which would spoil the
        // counts.
        preparedFolder().removeRecursively();
        m_context.emplace();
        m_fields.emplace();
        m_scratch.emplace();
        // None of these folders exists yet, so the cache has to create the whole path.
        m_folder.setPath(m_scratch->filePath("not/yet/there"));
    }

    void cleanup() { m_fields.reset(); }

    void equalOutlinesShareATexture()
    {
        const Cache cache = cacheIn(m_folder);
        QPainterPath winding = outline(0);
        winding.setFillRule(Qt::WindingFill);
        QSGTexture* texture = cache->get(outline(0));
        QCOMPARE(cache->get(outline(0)), texture);
        QVERIFY(cache->get(outline(0).translated(0.0001, 0)) != texture);
        QVERIFY(cache->get(winding) != texture);
        // One each for the outline, its shifted copy and the one with the other fill rule. Asking
        // again for the first made none.
        QCOMPARE(m_fields->take(), 3);
    }

    void writesTheDocumentedFormat()
    {
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        run(m_folder, 0, 0);

        const QJsonObject descriptor = descriptorIn(m_folder);
        QCOMPARE(descriptor.keys(), QStringList({"CacheDate", "CacheDateHR", "Textures"}));
        const qint64 date = descriptor["CacheDate"].toString().toLongLong();
        QVERIFY(date >= before);
        QCOMPARE(descriptor["CacheDateHR"].toString(),
                 QDateTime::fromMSecsSinceEpoch(date, Qt::UTC).toString("ddd MMM d yyyy"));

        const QJsonObject entry = descriptor["Textures"][0].toObject();
        QCOMPARE(entry["hash"].toString(), serialised(outline(0)).toBase64());
        // The rectangle is in texels, so it covers 32 pixels of the image's width.
        QCOMPARE(entry["sub-rect"].toObject(),
                 QJsonObject({{"x", 0}, {"y", 0}, {"width", 128}, {"height", 128}}));
        QCOMPARE(entry["atlas-id"].toString().size(), 38);
        const QImage image(imageOf(entry, m_folder));
        // 256 pixels of four texels each make an atlas of 1024 x 1024 texels.
        QCOMPARE(image.size(), QSize(256, 1024));
        QCOMPARE(image.copy(0, 0, 32, 128), tyxSvgCache().createDistanceFieldFor(outline(0)));
    }

    void nextRunMakesNoFieldAndReplacesOnlyItsOwnFiles()
    {
        run(m_folder, 0, 49);
        QCOMPARE(m_fields->take(), 50);
        const QStringList first = filesIn(m_folder);
        // Fifty fields need two atlases, and the descriptor is the third file.
        QCOMPARE(first.size(), 3);
        // A cache that is asked for no outline must not write its files again.
        cacheIn(m_folder);
        QCOMPARE(filesIn(m_folder), first);

        // Names that resemble the cache's own files only in part: a wrong id or a wrong ending.
        // The folder made below has both right but is no file.
        const QStringList foreign{"photo.png", "{not-an-id}.png", kForeignId + ".txt"};
        for (const QString& name : foreign)
            writeFile(m_folder.filePath(name), "mine");
        m_folder.mkdir(kForeignId + ".png");
        // Asking for one restored outline is enough to have the files written anew, with the 49
        // others still in them.
        run(m_folder, 7, 7);
        QCOMPARE(m_fields->take(), 0);
        const QStringList second = filesIn(m_folder);
        // Three foreign files, the foreign folder, the descriptor and two atlases.
        QCOMPARE(second.size(), 7);
        // The old atlases must be gone, while the descriptor is replaced under the same name.
        for (const QString& name : foreign + first)
            QCOMPARE(second.contains(name), foreign.contains(name) || name == "cache.dscr");

        const Cache cache = cacheIn(m_folder);
        for (int number : {0, 20, 49})
            QCOMPARE(fieldOf(cache, outline(number)), cache->createDistanceFieldFor(outline(number)));
        QCOMPARE(m_fields->take(), 3); // Those made for the comparison.
    }

    void preparedFolderWinsAndIsMergedIn()
    {
        const QDir prepared = preparedFolder();
        run(m_folder, 1, 2);
        run(m_scratch->filePath("prepared"), 0, 1);
        prepared.mkpath(prepared.path());
        // The files are put in place after both runs, since those would have read them too.
        for (const QFileInfo& file : QDir(m_scratch->filePath("prepared")).entryInfoList(QDir::Files))
            QFile::copy(file.filePath(), prepared.filePath(file.fileName()));
        const QStringList shipped = filesIn(prepared);
        m_fields->take();

        const Cache cache = cacheIn(m_folder);
        // Both folders know outline 1. That it shares an atlas with outline 0, which is only in
        // the prepared folder, shows which copy was taken.
        QCOMPARE(cache->get(outline(1))->textureId(), cache->get(outline(0))->textureId());
        QVERIFY(cache->get(outline(2))->textureId() != cache->get(outline(0))->textureId());
        QCOMPARE(m_fields->take(), 0);
        cache->writeCache();
        // Outlines 0, 1 and 2, with the shared one listed once.
        QCOMPARE(descriptorIn(m_folder)["Textures"].toArray().size(), 3);
        QCOMPARE(filesIn(prepared), shipped);
    }

    void damagedEntryCostsOnlyItsField_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<Neighbour>("neighbour");
        // A damage changes the entry of outline 0 in place and may also touch files. The neighbour
        // is outline 1, whose entry stays intact.
        const auto add = [](const char* name, const Damage& damage, Neighbour neighbour = Restored) {
            QTest::newRow(name) << damage << neighbour;
        };
        const auto rectangle = [&](const char* name, double x, double y, double width, double height) {
            add(name, [=](QJsonObject& entry, const QDir&) {
                entry["sub-rect"] = QJsonObject{{"x", x}, {"y", y}, {"width", width}, {"height", height}};
            });
        };
        const auto hash = [&](const char* name, const QByteArray& bytes) {
            add(name, [=](QJsonObject& entry, const QDir&) { entry["hash"] = QString(bytes.toBase64()); });
        };
        const auto image = [&](const char* name, const std::function<QImage(QImage)>& change) {
            add(name, [=](QJsonObject& entry, const QDir& folder) {
                const QImage good(imageOf(entry, folder));
                // The changed image gets an id of its own because the neighbour still uses the
                // good one. Saving a null image writes nothing, which is how the image comes to be
                // missing.
                entry["atlas-id"] = kForeignId;
                change(good).save(imageOf(entry, folder));
            });
        };

        add("id that is a path", [](QJsonObject& entry, const QDir& folder) {
            // A good image does exist at that path, so the entry must be refused for its id and
            // not for want of a file.
            QFile::copy(imageOf(entry, folder), folder.filePath("../elsewhere.png"));
            entry["atlas-id"] = "../elsewhere";
        });
        add("truncated image", [](QJsonObject& entry, const QDir& folder) {
            const QString good = imageOf(entry, folder);
            entry["atlas-id"] = kForeignId;
            QFile::copy(good, imageOf(entry, folder));
            QFile::resize(imageOf(entry, folder), 1000);
        });
        image("missing image", [](QImage) { return QImage(); });
        image("image of another size", [](QImage good) { return good.scaled(256, 2048); });
        image("opaque image", [](QImage good) { return good.convertToFormat(QImage::Format_RGB32); });
        rectangle("empty rectangle", 0, 0, 0, 0);
        rectangle("narrow rectangle", 0, 0, 12, 128);
        // Starts at a texel that is not a multiple of 4, and so in the middle of a pixel.
        rectangle("rectangle shifted along the outline", 3, 0, 128, 128);
        rectangle("rectangle shifted across the outline", 0, 3, 128, 128);
        // 900 + 128 = 1028 goes beyond the 1024 texels of the atlas.
        rectangle("rectangle over the side", 900, 0, 128, 128);
        rectangle("rectangle far away", -1e300, 3e9, 128, 128);
        rectangle("rectangle on a blank area", 0, 544, 128, 128);
        const Damage redirect = [](QJsonObject& entry, const QDir& folder) {
            const QJsonValue entries = descriptorIn(folder)["Textures"];
            // Picks whichever of the two entries is not the damaged one, as their order is not
            // fixed.
            entry["sub-rect"] = entries[entries[0] == entry ? 1 : 0]["sub-rect"];
        };
        // When two entries claim one rectangle neither is used, so the neighbour needs a new field
        // too.
        add("rectangle of the neighbour", redirect, MadeAgain);
        // The cache already has a field for the neighbour, so nothing has to be made for it.
        add("rectangle of a neighbour that is not read", redirect, KnownAlready);
        hash("no path", {});
        hash("huge element count", QByteArray::fromBase64("f////w=="));
        hash("truncated path", serialised(outline(0)).chopped(1));
        // A count of 4 bytes comes first, then 20 bytes for each element, led by its type. Byte 27
        // is the low byte of the second element's type, and 9 is no type of QPainterPath.
        hash("unknown element type", serialised(outline(0)).replace(27, 1, "\x09"));
    }

    void damagedEntryCostsOnlyItsField()
    {
        QFETCH(Damage, damage);
        QFETCH(Neighbour, neighbour);
        run(m_folder, 0, 1);
        QJsonArray entries = descriptorIn(m_folder)["Textures"].toArray();
        const int index = entries[0].toObject()["hash"] == QString(serialised(outline(0)).toBase64()) ? 0 : 1;
        QJsonObject entry = entries.takeAt(index).toObject();
        damage(entry, m_folder);
        // The damaged entry comes first, so a reader that gives up on it would lose the intact one
        // as well.
        entries.prepend(entry);
        writeFile(m_folder.filePath("cache.dscr"),
                  QJsonDocument(QJsonObject{{"Textures", entries}}).toJson());
        // Made before the counter is emptied below, so it does not count.
        const QImage expected = tyxSvgCache().createDistanceFieldFor(outline(0));
        // Starting with an empty folder lets the neighbour become known before the damaged
        // descriptor is read.
        const Cache cache = cacheIn(m_scratch->filePath("empty"));
        if (neighbour == KnownAlready)
            cache->get(outline(1));
        m_fields->take();

        cache->setCacheDirectory(m_folder);
        cache->get(outline(1));
        QCOMPARE(m_fields->take(), neighbour == MadeAgain ? 1 : 0);
        // The damaged outline must get a correct new field, not whatever its entry pointed to.
        QCOMPARE(fieldOf(cache, outline(0)), expected);
        QCOMPARE(m_fields->take(), 1);
        cache->writeCache();
        // The new field replaces the damaged entry instead of adding a third.
        QCOMPARE(descriptorIn(m_folder)["Textures"].toArray().size(), 2);
    }

    void outlinesThatPaintLittleOrNothingAreRestored()
    {
        // No points, a flat triangle, a single line, a line with a spur and two slivers: shapes
        // with no area or hardly any.
        const QPolygonF polygons[] = {QVector<QPointF>{},
                                      QVector<QPointF>{{0, 0}, {9, 0}, {4, 0}},
                                      QVector<QPointF>{{0, 0}, {9, 7}},
                                      QVector<QPointF>{{0, 0}, {9, 0}, {9, 7}, {9, 0}},
                                      QVector<QPointF>{{0, 0}, {9, 0}, {9, 1e-6}},
                                      QVector<QPointF>{{0, 0}, {9, 0}, {9, 0.02}}};
        // The first pass has to make a field for each polygon, and the second must restore them
        // all from what the first wrote.
        for (const int expected : {int(std::size(polygons)), 0}) {
            const Cache cache = cacheIn(m_folder);
            for (const QPolygonF& polygon : polygons) {
                QPainterPath path;
                path.addPolygon(polygon);
                cache->get(path);
            }
            QCOMPARE(m_fields->take(), expected);
        }
    }

    void descriptorThatIsNoJsonIsIgnored()
    {
        run(m_folder, 0, 0);
        QFile::resize(m_folder.filePath("cache.dscr"), 150);
        run(m_folder, 0, 0);
        run(m_folder, 0, 0);
        // The second run finds half a descriptor and makes the field again. The third reads what
        // the second wrote.
        QCOMPARE(m_fields->take(), 2);
    }

    void atlasesOfTwoContextsAreToldApart()
    {
        Cache cache = cacheIn(m_folder);
        for (int number = 0; number < 49; ++number)
            cache->get(outline(number));
        const int firstName = cache->get(outline(0))->textureId();
        // The old context is destroyed before the new one exists, so texture names start over and
        // the new atlas gets the number of the first. The number alone therefore cannot identify
        // an atlas.
        m_context.emplace();
        QCOMPARE(cache->get(outline(49))->textureId(), firstName);
        const QImage expected = fieldOf(cache, outline(49));
        m_context.reset();
        // The cache goes away with no context current, yet both atlases must be on disk, each with
        // its own content.
        cache.reset();

        m_context.emplace();
        QCOMPARE(filesIn(m_folder).size(), 3);
        QCOMPARE(fieldOf(cacheIn(m_folder), outline(49)), expected);
    }

    void fieldsMadeWithoutOpenGLAreNotWritten()
    {
        run(m_folder, 0, 0);
        m_context.reset();
        run(m_folder, 1, 1);
        m_context.emplace();
        const Cache cache = cacheIn(m_folder);
        cache->get(outline(2));
        m_context.reset();
        cache->get(outline(3));
        cache->writeCache();
        // Outlines 0 and 2. Those asked for while no context was current, 1 and 3, are missing.
        QCOMPARE(descriptorIn(m_folder)["Textures"].toArray().size(), 2);
    }

    void fullDiskLeavesTheEarlierCache_data()
    {
        QTest::addColumn<int>("largestFile");
        QTest::addColumn<QString>("warning");
        // An image exceeds 2000 bytes. Under 100000 it fits, but the descriptor does not: the
        // zigzag has 5000 elements of 20 bytes, and base64 adds another third.
        QTest::newRow("no room for an image") << 2000 << "^Couldn't write cache image";
        QTest::newRow("no room for the descriptor") << 100000 << "^Couldn't write cache descriptor";
    }

    void fullDiskLeavesTheEarlierCache()
    {
        QFETCH(int, largestFile);
        QFETCH(QString, warning);
        run(m_folder, 0, 1);
        const QStringList earlier = filesIn(m_folder);
        const Cache cache = cacheIn(m_folder);
        QPainterPath zigzag;
        for (int i = 0; i < 5000; ++i)
            zigzag.lineTo(i, i % 2);
        cache->get(zigzag);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        // Exceeding the limit would otherwise end the process. With the signal ignored, the write
        // fails with an error, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. Keeping the hard one is what allows the usual limit to
        // be set again.
        const rlimit tight{rlim_t(largestFile), usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        cache->writeCache();
        setrlimit(RLIMIT_FSIZE, &usual);

        // Neither new nor half-written files may remain beside the earlier ones.
        QCOMPARE(filesIn(m_folder), earlier);
        m_fields->take();
        run(m_folder, 0, 1);
        QCOMPARE(m_fields->take(), 0);
    }

    void folderThatCannotBeMadeIsReported()
    {
        // A file takes the name of the first folder in not/yet/there, so the path cannot be
        // created.
        writeFile(m_scratch->filePath("not"), "a folder");
        // Messages must be announced before the call that causes them, and the test fails if one
        // does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Couldn't create cache folder \\(path:"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Couldn't open cache descriptor for writing"));
        run(m_folder, 0, 0);
    }

private:
    // Optional, so that init() can replace it and a test can end it early.
    std::optional<CurrentContext> m_context;
    std::optional<tyxtest::FieldCounter> m_fields;
    std::optional<QTemporaryDir> m_scratch;
    QDir m_folder;
};

QTEST_MAIN(DiskCacheTest)
#include "tst_diskcache.moc"
