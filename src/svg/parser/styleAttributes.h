#pragma once

#include <QString>

/// The properties that several attributes make together. Each is made only if one of its attributes is there.
namespace tyxsvg {

class QSvgHandler;
class QSvgNode;
struct QSvgAttributes;

/// Neither absent nor "inherit".
bool isGiven(QStringView value);

/// The id in what follows the letters "url", such as "(#id)".
QString urlFragmentId(QStringView reference);

void applyFillAttributes(QSvgNode* node, const QSvgAttributes& given, const QSvgHandler* handler);
void applyStrokeAttributes(QSvgNode* node, const QSvgAttributes& given, const QSvgHandler* handler);
void applyFontAttributes(QSvgNode* node, const QSvgAttributes& given, const QSvgHandler* handler);

} // namespace tyxsvg
