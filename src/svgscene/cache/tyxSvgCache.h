#pragma once

#include "svgscene/cache/pathHash.h"
#include "svgscene/cache/tyxTextureAtlasPool.h"
#include "svgscene/fields/FieldLayout.h"

#include <QDir>
#include <QHash>

#include <mutex>

class QSGNode;
class QSGTexture;

/// An engine's store of distance fields, one for each distinct outline, and their copy on disk.
/// It only grows. Any thread may use it; textures are made for real only while an OpenGL context is current.
class tyxSvgCache : public QObject, public tyx::refcounted
{
    Q_OBJECT

public:
    /// The empty border around an outline in the raster that its field is taken from, in pixels.
    static constexpr int kSourceBorderSize = 128;

    tyxSvgCache();
    /// Writes the disk cache.
    ~tyxSvgCache() override;

    /// Builds the scene-graph tree of an SVG file, whose root is a QSGTransformNode that the caller owns.
    /// Enters the groups and shapes that have an id in `namedNodes` and sets `sourceSize` to the size of the
    /// view box. Null, with both left alone, if the file cannot be loaded.
    QSGNode* createNodes(const QUrl& source, QHash<QString, QSGNode*>& namedNodes, QSizeF& sourceSize);

    /// The field of an outline, made now if it is not known. It lives as long as the cache.
    QSGTexture* get(const QPainterPath& path);
    /// Places a field image in an atlas. The caller owns the result.
    QSGTexture* cache(const QImage& image);
    /// 128 x 128 samples, as an image of 32 x 128 pixels that hold four each.
    QImage createDistanceFieldFor(const QPainterPath& path) const;
    const FieldLayout& fieldLayout() const { return m_fieldLayout; }

    /// A new ramp of a linear or radial gradient's colours, which the caller owns.
    /// Null unless the current OpenGL context draws to a QQuickWindow.
    QSGTexture* getGradient(const QBrush& brush) const;

    /// Has no effect.
    void precache(const QString&) {}

    /// The folder that the next get() reads and that writeCache() writes.
    void setCacheDirectory(const QDir& directory);
    /// Reads the folder "SvgCache" beside the executable, if there is one, then the cache directory.
    void loadCache();
    /// Takes the fields of outlines that are not known yet from a folder.
    void loadCache(const QDir& folder);
    /// Writes all fields to the cache directory, if any was made or read since the last time.
    void writeCache();

private:
    void enter(const QPainterPath& path, QSGTexture* texture);

    const FieldLayout m_fieldLayout;

    std::recursive_mutex m_mutex;                // Guards what follows.
    QHash<QPainterPath, QSGTexture*> m_textures; // Owned; each is a tyxSubTexture.
    const tyx::refptr<tyxTextureAtlasPool> m_pool;
    QDir m_cacheDirectory;
    bool m_loadPending = false;
    bool m_dirty = false;
};
