#pragma once

class tyxSvgCache;

/// What an SVG item needs of the object behind its engine's context property "tyxQuickRoot".
class tyxSvgCacheProvider
{
public:
    /// The engine's one cache. Whoever keeps it takes a reference.
    virtual tyxSvgCache* svgTextureCache() = 0;

protected:
    virtual ~tyxSvgCacheProvider() = default;
};
