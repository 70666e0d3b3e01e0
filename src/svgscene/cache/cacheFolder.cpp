/*
 * Keeps distance fields in a folder between runs, as atlas images and a JSON descriptor that ties
 * each outline to a rectangle in one of them. Reading takes two passes: the first gathers the
 * claims on each image and requests the images it needs, the second fetches the atlases and admits
 * a field only if its texels suit its outline and no other outline claims them. Writing stores the
 * images under fresh ids and commits the descriptor last, so the earlier descriptor and its images
 * stay usable until that step. A clean-up then removes whichever set of images is not in use.
 */
#include "svgscene/cache/cacheFolder.h"

#include "svgscene/cache/AtlasReader.h"
#include "svgscene/cache/pathText.h"
#include "svgscene/fields/distanceField.h"
#include "utils/formatting.h"
#include "utils/logging.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>
#include <limits>

namespace {

constexpr QLatin1String kDescriptorName("cache.dscr", 10);
constexpr QLatin1String kImageSuffix(".png", 4);

// Accepts only the exact form that QUuid::toString() writes, braces and lower case included. An id
// becomes part of a file name, both for reading and for removal, so a text with a path separator
// in it has to fail here.
bool isAtlasId(const QString& text)
{
    return QUuid(text).toString() == text;
}

/// Truncates; what is no number, or is no possible coordinate, counts as outside every atlas.
int toCoordinate(const QJsonValue& value)
{
    // The bound comes before the conversion, because a double beyond the range of int has no
    // defined result. So 12.9 becomes 12, and 1e300 becomes 32767, which leaves room to add a
    // width to a position without overflow.
    constexpr double kLimit = std::numeric_limits<qint16>::max();
    return int(qBound(-kLimit, value.toDouble(), kLimit));
}

QRect toRectangle(const QJsonObject& object)
{
    return {toCoordinate(object["x"]), toCoordinate(object["y"]), toCoordinate(object["width"]),
            toCoordinate(object["height"])};
}

QJsonObject toJson(const QRect& rectangle)
{
    return {{"x", rectangle.x()},
            {"y", rectangle.y()},
            {"width", rectangle.width()},
            {"height", rectangle.height()}};
}

// Reads the image as raw bytes, one per texel, which suits an Alpha atlas only. The rectangle must
// not be empty and must lie within the atlas, as nothing is checked here.
bool isFarOutside(const QImage& atlas, const QRect& texels)
{
    for (int y = texels.top(); y <= texels.bottom(); ++y) {
        const uchar* row = atlas.constScanLine(y) + texels.left();
        if (*std::max_element(row, row + texels.width()) >= kDistanceFieldEdge / 8)
            return false;
    }
    return true;
}

/// Every field has an empty frame around its outline, and is blank only if the outline paints nothing.
/// A rectangle that is out of place, or some other picture, fails one or the other.
bool holdsField(const StoredField& field, const FieldLayout& layout)
{
    // The size and containment tests must come before the scans below, which index scan lines
    // directly. An atlas without an image in main memory fails as well.
    const QImage image = field.atlas->image();
    if (image.isNull() || field.rectangle.size() != QSize(layout.fieldSize, layout.fieldSize) ||
        !QRect({}, field.atlas->size()).contains(field.rectangle))
        return false;

    // frameAround() counts samples from the field's own corner, so the frame is moved to where the
    // field lies in the atlas.
    const QRect frame = layout.frameAround(field.path.boundingRect()).translated(field.rectangle.topLeft());
    const QSize row(frame.width(), 1);
    const QSize column(1, frame.height());
    // Four strips, one texel thick. QRect's bottom and right edges are its last row and column, so
    // all four lie inside the frame.
    for (const QRect& side : {QRect(frame.topLeft(), row), QRect(frame.bottomLeft(), row),
                              QRect(frame.topLeft(), column), QRect(frame.topRight(), column)}) {
        if (!isFarOutside(image, side))
            return false;
    }
    // The order saves work: paintsNothing() may have to rasterise the outline, and it is asked
    // only when the whole frame is blank.
    return !isFarOutside(image, frame) || layout.paintsNothing(field.path);
}

/// Of two outlines that claim the same texels, there is no telling which is right.
bool isContested(const StoredField& field, const std::vector<StoredField>& claims)
{
    // The claims include the field itself, which its equal path excludes, as it does a repeated
    // entry for the same outline. A claim of another size is ignored, since holdsField() would
    // turn it down anyway.
    return std::any_of(claims.begin(), claims.end(), [&](const StoredField& other) {
        return other.rectangle.size() == field.rectangle.size() &&
               other.rectangle.intersects(field.rectangle) && other.path != field.path;
    });
}

QByteArray describe(const QJsonArray& textures)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QJsonObject root{
        {"CacheDate", QString::number(now.toMSecsSinceEpoch())},
        {"CacheDateHR", tyxUtils::formatting::formatDate(now, QStringLiteral("ddd MMM d yyyy"))},
        {"Textures", textures}};
    return QJsonDocument(root).toJson();
}

/// QSaveFile::commit() alone takes no notice when the last of its buffer does not fit on the disk.
bool commit(QSaveFile& file)
{
    return file.flush() && file.commit();
}

/// Through QSaveFile, so that the image is on the disk before a descriptor names it.
bool saveImage(const tyxTextureAtlas& atlas, const QString& fileName)
{
    const QByteArray png = atlas.png();
    QSaveFile file(fileName);
    // An atlas that still has its PNG is written byte for byte; one without is encoded from its
    // copy in main memory. A short write counts as a failure in the first case.
    if (file.open(QIODevice::WriteOnly) &&
        (png.isEmpty() ? atlas.image().save(&file, "PNG") : file.write(png) == png.size()) && commit(file))
        return true;
    qCWarning(log_tyx_svg) << "Couldn't write cache image (path:" << fileName << ")";
    return false;
}

using AtlasIds = QHash<const tyxTextureAtlas*, QString>;

/// Writes the images, whose ids it enters in `ids`, and then, in one step, the descriptor.
bool writeFiles(const QDir& folder, const std::vector<StoredField>& fields, AtlasIds& ids)
{
    // Opened before the images are written, so that a folder that takes no files is noticed before
    // anything is encoded. Nothing appears under the descriptor's name until the commit at the
    // end.
    QSaveFile descriptor(folder.filePath(kDescriptorName));
    if (!descriptor.open(QIODevice::WriteOnly)) {
        qCWarning(log_tyx_svg) << "Couldn't open cache descriptor for writing (path:" << descriptor.fileName()
                               << ")";
        return false;
    }

    QJsonArray textures;
    for (const StoredField& field : fields) {
        // An empty id marks an atlas that is met for the first time. Later fields of the same
        // atlas find the id and share its one image.
        QString& id = ids[field.atlas.get()];
        if (id.isEmpty()) {
            // The id is entered before the image is saved, so that after a failure `ids` covers
            // everything this call may have left in the folder.
            id = QUuid::createUuid().toString();
            if (!saveImage(*field.atlas, folder.filePath(id + kImageSuffix)))
                return false;
        }
        textures.append(QJsonObject{
            {"atlas-id", id}, {"sub-rect", toJson(field.rectangle)}, {"hash", encodePath(field.path)}});
    }

    const QByteArray text = describe(textures);
    if (descriptor.write(text) == text.size() && commit(descriptor))
        return true;
    qCWarning(log_tyx_svg) << "Couldn't write cache descriptor (path:" << descriptor.fileName() << ")";
    return false;
}

} // namespace

// Judges no entry until all are read, because a later one may claim the same texels as an earlier
// one. A descriptor that is not valid JSON gives an empty array, and so no fields.
std::vector<StoredField> readCacheFolder(const QDir& folder, const QSize& atlasSize,
                                         const FieldLayout& layout,
                                         const std::function<bool(const QPainterPath&)>& isWanted)
{
    QFile descriptor(folder.filePath(kDescriptorName));
    if (!descriptor.open(QIODevice::ReadOnly)) {
        qCInfo(log_tyx_svg)
            << "Couldn't open cache descriptor for reading, probably this is the first run (path:"
            << descriptor.fileName() << ")";
        return {};
    }

    AtlasReader reader(atlasSize);
    std::vector<std::pair<QString, StoredField>> wanted;
    QHash<QString, std::vector<StoredField>> claims; // By image, and wanted or not.
    const QJsonArray textures = QJsonDocument::fromJson(descriptor.readAll())["Textures"].toArray();
    for (const QJsonValue& entry : textures) {
        const QString id = entry["atlas-id"].toString();
        const std::optional<QPainterPath> path = decodePath(entry["hash"].toString());
        if (!isAtlasId(id) || !path)
            continue;
        const QString fileName = folder.filePath(id + kImageSuffix);
        const StoredField field{*path, nullptr, toRectangle(entry["sub-rect"].toObject())};
        // Unwanted outlines count too: one that is already known can still contest the texels of
        // one that is not.
        claims[fileName].push_back(field);
        if (isWanted(*path)) {
            reader.request(fileName);
            wanted.push_back({fileName, field});
        }
    }

    std::vector<StoredField> fields;
    for (auto& [fileName, field] : wanted) {
        // The entry is dropped if the reader has no atlas for its image.
        field.atlas = reader.atlas(fileName);
        if (field.atlas && holdsField(field, layout) && !isContested(field, claims[fileName]))
            fields.push_back(field);
    }
    return fields;
}

void writeCacheFolder(const QDir& folder, const std::vector<StoredField>& fields)
{
    // A failure needs no return here: the descriptor then cannot be opened, writeFiles() reports
    // false, and the clean-up finds nothing to do.
    if (!folder.exists() && !QDir().mkpath(folder.absolutePath()))
        qCWarning(log_tyx_svg) << "Couldn't create cache folder (path:" << folder.absolutePath() << ")";

    AtlasIds ids;
    const bool written = writeFiles(folder, fields, ids);

    // The old images go if the new descriptor is in place; otherwise the new ones do.
    const QStringList newIds = ids.values();
    // A fresh QDir is listed, free of name filters or a cached listing that the caller's object
    // may carry.
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) {
        if (!name.endsWith(kImageSuffix))
            continue;
        const QString id = name.chopped(kImageSuffix.size());
        // After a success, an id that is not new gives false != true and its image goes. After a
        // failure, a new id gives true != false and goes instead. Files whose names are not atlas
        // ids are left alone.
        if (isAtlasId(id) && newIds.contains(id) != written)
            QFile::remove(folder.filePath(name));
    }
}
