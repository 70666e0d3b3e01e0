#pragma once

#include <QColor>
#include <QStringView>

#include <optional>

namespace tyxsvg {

class QSvgHandler;

/// Reads "#" and 3, 6, 9 or 12 hexadecimal digits as an opaque colour.
bool qsvg_get_hex_rgb(const char* text, QRgb* rgb);
bool qsvg_get_hex_rgb(const QChar* text, int length, QRgb* rgb);

/// Reads a hexadecimal colour, "rgb(...)", "currentColor" or a colour's name.
std::optional<QColor> parseColorValue(QStringView text, const QSvgHandler* handler);

/// Sets the colour's alpha; to 1 if anything follows the number.
void applyColorOpacity(QStringView opacity, QColor& color);

/// A colour with its opacity, which may be empty.
std::optional<QColor> parseColorWithOpacity(QStringView color, QStringView opacity,
                                            const QSvgHandler* handler);

} // namespace tyxsvg
