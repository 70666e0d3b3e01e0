#pragma once

#include "svgscene/cache/tyxTextureAtlas.h"
#include "svgscene/fields/FieldLayout.h"
#include "utils/refptr.h"

#include <QDir>
#include <QPainterPath>

#include <functional>
#include <vector>

// A cache folder holds one PNG for each atlas, named by a UUID, and the JSON descriptor "cache.dscr", which
// lists every outline with the atlas and the rectangle of its field. Nothing in it depends on the processor,
// as long as that is little-endian.

struct StoredField
{
    QPainterPath path;
    tyx::refptr<tyxTextureAtlas> atlas;
    QRect rectangle;
};

/// The sound entries of a folder whose outlines are wanted; damaged ones are left out silently.
/// An atlas from which nothing is wanted is not even read.
std::vector<StoredField> readCacheFolder(const QDir& folder, const QSize& atlasSize,
                                         const FieldLayout& layout,
                                         const std::function<bool(const QPainterPath&)>& isWanted);

/// Replaces the cache in a folder, and touches no other file in it. If that fails, it warns and leaves the
/// earlier cache as it was.
void writeCacheFolder(const QDir& folder, const std::vector<StoredField>& fields);
