#pragma once

#include <QImage>

#include <vector>

// A distance field holds one byte per sample: 127 plus (inside) or minus (outside) the distance, in whole
// source pixels, to the nearest pixel of the other kind; 255 or 0 if there is none within reach.
// A source pixel is inside when its alpha is 128 or more.

/// A search finds only pixels that are nearer than this.
constexpr int kDistanceFieldReach = 128;
constexpr int kDistanceFieldEdge = 127;

/// The radius that searches as far as a field can tell.
constexpr int kFullSearchRadius = -1;

/// Where the samples of a field go: sample k to `cursor[step * k]`.
struct PixelIterator
{
    explicit PixelIterator(QImage* target) : image(target), bits(target->bits()), cursor(bits) {}

    QImage* image;
    int index = 0;
    uchar* bits;
    uchar* cursor;
    int step = 1;
};

struct SearchOffset
{
    qint16 dx;
    qint16 dy;
    qint16 d; ///< The offset's length, rounded down.
};

/// Every offset within reach, ordered by length, then by dy, then by dx.
const std::vector<SearchOffset>& distanceFieldSearchTable();

/// Computes a field of size x size samples. A radius of 0, 1 or 2 limits the search to about 16, 32 or 64
/// pixels. `saveInput` saves the source as "distanceFieldInput_N.png", for debugging.
void distanceFieldFromImage(const QImage& source, int size, PixelIterator& out, int radius, bool saveInput);

/// The definition of a field: each sample walks the search table until it meets the other kind.
/// distanceFieldFromImage() gives the same bytes, for a full search hundreds of times faster.
void walkDistanceFieldTable(const QImage& source, int size, PixelIterator& out, int radius);
