#pragma once

#include <QPainterPath>

/// Hashes a path's elements with their coordinates cut to thousandths. The same on every processor.
uint qHash(const QPainterPath& path, uint seed = 0);
