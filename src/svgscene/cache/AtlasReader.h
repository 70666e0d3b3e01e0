#pragma once

#include "svgscene/cache/tyxTextureAtlas.h"

#include <QThreadPool>

#include <map>
#include <memory>

/// Reads the images of alpha atlases side by side, because decoding them is the slowest part of a start.
class AtlasReader
{
public:
    /// The size is in texels.
    explicit AtlasReader(const QSize& atlasSize);
    ~AtlasReader();

    /// Begins to read a file, unless that has been asked for before.
    void request(const QString& fileName);
    /// Waits for all files, and returns the atlas of a requested one. Null if it is no image of an atlas.
    tyx::refptr<tyxTextureAtlas> atlas(const QString& fileName);

private:
    struct Job;

    const QSize m_imageSize;
    std::map<QString, std::unique_ptr<Job>> m_jobs;
    QThreadPool m_threads; // Last, so that it ends before its jobs do.
};
