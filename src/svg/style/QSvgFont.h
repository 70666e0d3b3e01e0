#pragma once

#include "svg/style/QSvgRefCounted.h"

#include <QHash>
#include <QPainterPath>
#include <QString>

class QPainter;

namespace tyxsvg {

/// One character of an SVG font, in font units with the y axis pointing up.
struct QSvgGlyph
{
    QSvgGlyph(QChar character, const QPainterPath& outline, qreal advance)
        : character(character), outline(outline), advance(advance)
    {}

    QChar character;
    QPainterPath outline;
    qreal advance;
};

/// A font whose glyphs are outlines in the file. The glyph of character 0 stands in for missing ones.
class QSvgFont : public QSvgRefCounted
{
public:
    static constexpr qreal kDefaultUnitsPerEm = 1000;
    /// As a glyph's advance: that of the font.
    static constexpr qreal kFontAdvance = -1;

    explicit QSvgFont(qreal advance) : m_advance(advance) {}

    QString familyName() const { return m_familyName; }
    void setFamilyName(const QString& name) { m_familyName = name; }
    /// 0 stands for the default.
    void setUnitsPerEm(qreal units) { m_unitsPerEm = units == 0 ? kDefaultUnitsPerEm : units; }
    /// Replaces an earlier glyph of the same character.
    void addGlyph(QChar character, const QPainterPath& outline, qreal advance = kFontAdvance);

    /// `point` is on the baseline, at the text's start, middle or end as `alignment` says.
    /// For `dashesLeft`, see withBoundedDashes().
    void draw(QPainter* painter, const QPointF& point, const QString& text, qreal pixelSize,
              Qt::Alignment alignment, qreal* dashesLeft = nullptr) const;

private:
    const QSvgGlyph* glyphFor(QChar character) const;
    qreal widthOf(const QString& text) const;

    QString m_familyName;
    qreal m_unitsPerEm = kDefaultUnitsPerEm;
    qreal m_advance;
    QHash<QChar, QSvgGlyph> m_glyphs;
};

} // namespace tyxsvg
