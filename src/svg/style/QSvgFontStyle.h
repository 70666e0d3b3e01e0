#pragma once

#include "svg/style/QSvgFont.h"
#include "svg/style/QSvgStyleProperty.h"

#include <QFont>

#include <optional>

namespace tyxsvg {

class QSvgTinyDocument;

/// The painter's font, the SVG font that stands in for it, and the text anchor. What is not set is inherited.
class QSvgFontStyle : public QSvgStyleProperty
{
public:
    /// Weights that step from the inherited one.
    static constexpr int kBolder = 1;
    static constexpr int kLighter = -1;

    QSvgFontStyle() = default;
    /// Keeps the font alive. It takes effect together with a family.
    QSvgFontStyle(QSvgFont* font, QSvgTinyDocument* document) : m_svgFont(font), m_document(document) {}

    static int SVGToQtWeight(int weight);

    QSvgFont* svgFont() const { return m_svgFont; }
    QSvgTinyDocument* document() const { return m_document; }

    void setFamily(const QString& family) { m_family = family; }
    /// A size that is not positive stands for that of the application's font.
    void setSize(qreal size);
    void setStyle(QFont::Style style) { m_style = style; }
    void setVariant(QFont::Capitalization variant) { m_variant = variant; }
    /// 100 to 900, kBolder or kLighter.
    void setWeight(int weight) { m_weight = weight; }
    void setTextAnchor(Qt::Alignment anchor) { m_anchor = anchor; }

    void apply(QPainter* painter, const QSvgNode* node, QSvgExtraStates& states) override;
    void revert(QPainter* painter, QSvgExtraStates& states) override;
    Type type() const override { return FONT; }

private:
    QSvgRefCounter<QSvgFont> m_svgFont;
    QSvgTinyDocument* m_document = nullptr;

    std::optional<QString> m_family;
    std::optional<qreal> m_size;
    std::optional<QFont::Style> m_style;
    std::optional<QFont::Capitalization> m_variant;
    std::optional<int> m_weight;
    std::optional<Qt::Alignment> m_anchor;

    QFont m_savedFont;
    QSvgFont* m_savedSvgFont = nullptr;
    Qt::Alignment m_savedAnchor;
    int m_savedWeight = 0;
};

} // namespace tyxsvg
