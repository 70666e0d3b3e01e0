/*
 * Finds or makes the distance-field texture of an outline. The first get() after
 * setCacheDirectory() loads the disk cache; an outline that is still unknown is rasterised, turned
 * into a field, packed into an atlas and entered in the table. writeCache() collects the
 * rectangles of the table's textures and stores them. The mutex is recursive because these methods
 * call one another while they hold it.
 */
#include "svgscene/cache/tyxSvgCache.h"

#include "svgscene/cache/cacheFolder.h"
#include "svgscene/cache/gradientRamp.h"
#include "svgscene/cache/tyxSubTexture.h"
#include "svgscene/fields/distanceField.h"
#include "utils/logging.h"

#include <QBrush>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <utility>

namespace {

constexpr QSizeF kRasterSize(2048, 2048);
constexpr int kFieldSize = 128;
constexpr QSize kAtlasSize(1024, 1024);
/// Fixed, so that an outline has the same number in the log of every run.
constexpr uint kLogSeed = 12345;

} // namespace

tyxSvgCache::tyxSvgCache()
    : m_fieldLayout{kRasterSize, kSourceBorderSize, kFieldSize},
      m_pool(new tyxTextureAtlasPool(kAtlasSize, tyxTextureAtlas::Alpha))
{}

tyxSvgCache::~tyxSvgCache()
{
    // Must come before the deletion, since it reads the atlas and rectangle of every texture.
    writeCache();
    qDeleteAll(m_textures);
}

QSGTexture* tyxSvgCache::get(const QPainterPath& path)
{
    const std::lock_guard lock(m_mutex);
    // The flag is cleared as it is read, so one call to setCacheDirectory() leads to one load.
    if (std::exchange(m_loadPending, false))
        loadCache();

    QSGTexture* texture = m_textures.value(path);
    if (!texture) {
        texture = cache(createDistanceFieldFor(path));
        enter(path, texture);
    }
    return texture;
}

QSGTexture* tyxSvgCache::cache(const QImage& image)
{
    const std::lock_guard lock(m_mutex);
    m_dirty = true;
    return m_pool->addImage(image);
}

QImage tyxSvgCache::createDistanceFieldFor(const QPainterPath& path) const
{
    qCWarning(log_tyx_svg) << "Creating texture for" << qHash(path, kLogSeed);
    QElapsedTimer timer;
    timer.start();

    QImage field(kFieldSize / 4, kFieldSize, QImage::Format_ARGB32);
    PixelIterator out(&field);
    distanceFieldFromImage(m_fieldLayout.rasterise(path), kFieldSize, out, kFullSearchRadius, false);

    qCWarning(log_tyx_svg) << "Generation took:" << timer.elapsed() << "ms";
    return field;
}

QSGTexture* tyxSvgCache::getGradient(const QBrush& brush) const
{
    return brush.gradient() ? createRampTexture(*brush.gradient()) : nullptr;
}

void tyxSvgCache::setCacheDirectory(const QDir& directory)
{
    const std::lock_guard lock(m_mutex);
    m_cacheDirectory = directory;
    m_loadPending = true;
}

void tyxSvgCache::loadCache()
{
    const std::lock_guard lock(m_mutex);
    const QDir prepared(QCoreApplication::applicationDirPath() + QStringLiteral("/SvgCache"));
    // The prepared folder goes first, so its fields win: outlines found there are no longer wanted
    // from the cache directory.
    if (prepared.exists())
        loadCache(prepared);
    loadCache(m_cacheDirectory);
}

void tyxSvgCache::loadCache(const QDir& folder)
{
    const std::lock_guard lock(m_mutex);
    const auto isWanted = [this](const QPainterPath& path) { return !m_textures.contains(path); };
    for (const StoredField& field : readCacheFolder(folder, kAtlasSize, m_fieldLayout, isWanted)) {
        // Asked again, because a folder may list an outline twice. A second insert would replace
        // the pointer in the table, and the first texture would never be deleted.
        if (isWanted(field.path))
            enter(field.path, field.atlas->createTextureForPosition(field.rectangle));
    }
}

void tyxSvgCache::writeCache()
{
    const std::lock_guard lock(m_mutex);
    if (!std::exchange(m_dirty, false))
        return;

    std::vector<StoredField> fields;
    for (auto entry = m_textures.cbegin(); entry != m_textures.cend(); ++entry) {
        // The cast holds because entries come from the pool or from createTextureForPosition(),
        // which both make a tyxSubTexture.
        const auto* texture = static_cast<tyxSubTexture*>(entry.value());
        // A texture made without a current OpenGL context has a null rectangle and no texels to
        // store.
        if (!texture->rectangle().isEmpty())
            fields.push_back({entry.key(), texture->atlas(), texture->rectangle()});
    }
    // A run without OpenGL has nothing to offer in place of the earlier cache.
    if (!fields.empty())
        writeCacheFolder(m_cacheDirectory, fields);
}

// The caller must hold the mutex and have checked that the path is not in the table. Linear
// filtering replaces the Nearest that a tyxSubTexture starts with.
void tyxSvgCache::enter(const QPainterPath& path, QSGTexture* texture)
{
    texture->setFiltering(QSGTexture::Linear);
    m_textures.insert(path, texture);
    m_dirty = true;
}
