#pragma once

#include <QPainterPath>
#include <QString>

#include <optional>

/// A path as the descriptor of a cache folder holds it: what QDataStream writes for it, in Base64.
QString encodePath(const QPainterPath& path);

/// Nothing if the text is not exactly one well-formed path.
std::optional<QPainterPath> decodePath(const QString& text);
