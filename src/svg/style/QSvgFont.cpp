/*
 * Keeps glyph outlines by character and paints a string with them, glyph by glyph. draw() works in
 * font units: it scales the painter, shifts the start by the text's width as the alignment asks,
 * and moves on by each glyph's advance. A character for which glyphFor() finds nothing takes no
 * room.
 */
#include "svg/style/QSvgFont.h"

#include "svg/painting.h"
#include "svg/ranges.h"

#include <QPainter>

namespace tyxsvg {

void QSvgFont::addGlyph(QChar character, const QPainterPath& outline, qreal advance)
{
    m_glyphs.insert(character, QSvgGlyph(character, outline, advance == kFontAdvance ? m_advance : advance));
}

// The result points into m_glyphs, so do not hold it across addGlyph().
const QSvgGlyph* QSvgFont::glyphFor(QChar character) const
{
    auto found = m_glyphs.constFind(character);
    if (found == m_glyphs.constEnd())
        found = m_glyphs.constFind(QChar(0));
    return found == m_glyphs.constEnd() ? nullptr : &*found;
}

qreal QSvgFont::widthOf(const QString& text) const
{
    qreal width = 0;
    for (const QChar character : text) {
        if (const QSvgGlyph* glyph = glyphFor(character))
            width += std::trunc(glyph->advance);
    }
    return width;
}

void QSvgFont::draw(QPainter* painter, const QPointF& point, const QString& text, qreal pixelSize,
                    Qt::Alignment alignment, qreal* dashesLeft) const
{
    const qreal scale = pixelSize / m_unitsPerEm;
    // The pen's width is divided by the scale below, so 0 must not get past here.
    if (scale == 0 || !std::isfinite(scale))
        return;

    painter->save();
    painter->translate(point);
    painter->scale(scale, -scale);
    if (alignment == Qt::AlignHCenter)
        painter->translate(-std::trunc(widthOf(text) / 2), 0);
    else if (alignment == Qt::AlignRight)
        painter->translate(-widthOf(text), 0);

    QPen pen = painter->pen();
    // Undoes the painter's scale for the stroke: at 24 pixels and 1000 units per em the scale is
    // 0.024, so a width of 2 becomes about 83 font units.
    pen.setWidthF(std::min(pen.widthF() / std::abs(scale), kWidestPen));

    for (const QChar character : text) {
        const QSvgGlyph* glyph = glyphFor(character);
        if (!glyph)
            continue;
        painter->setPen(
            withBoundedDashes(pen, controlPolygonLength(glyph->outline), painter->transform(), dashesLeft));
        if (isPaintable(painter, glyph->outline.controlPointRect()))
            painter->drawPath(glyph->outline);
        painter->translate(glyph->advance, 0);
    }
    painter->restore();
}

} // namespace tyxsvg
