/*
 * Applies an element's font settings to the painter and the inherited states, and takes them back.
 * apply() starts from the painter's current font and changes only what is set. The weight is kept
 * in the states on the SVG scale, because QFont gets a coarser one from which bolder and lighter
 * could not step.
 */
#include "svg/style/QSvgFontStyle.h"

#include <QPainter>

#include <algorithm>

namespace tyxsvg {
namespace {

constexpr qreal kSmallestSize = 1e-6;
constexpr qreal kLargestSize = 1e6;

int resolvedWeight(int weight, int inherited)
{
    // The bounds keep the step within 100 to 900: bolder turns 400 into 500 but leaves 900 as it
    // is.
    if (weight == QSvgFontStyle::kBolder)
        return std::min(inherited, 800) + 100;
    if (weight == QSvgFontStyle::kLighter)
        return std::max(inherited, 200) - 100;
    return weight;
}

} // namespace

int QSvgFontStyle::SVGToQtWeight(int weight)
{
    switch (weight) {
    case 100:
    case 200:
        return QFont::Light;
    case 500:
    case 600:
        return QFont::DemiBold;
    case 700:
    case 800:
        return QFont::Bold;
    case 900:
        return QFont::Black;
    default:
        return QFont::Normal;
    }
}

void QSvgFontStyle::setSize(qreal size)
{
    // Written as a negation so that NaN is caught too.
    if (!(size > 0))
        size = QFont().pointSizeF();
    if (size > 0) // the application's font may be sized in pixels
        m_size = std::clamp(size, kSmallestSize, kLargestSize);
}

void QSvgFontStyle::apply(QPainter* painter, const QSvgNode*, QSvgExtraStates& states)
{
    m_savedFont = painter->font();
    m_savedSvgFont = states.svgFont;
    m_savedAnchor = states.textAnchor;
    m_savedWeight = states.fontWeight;

    states.textAnchor = m_anchor.value_or(states.textAnchor);
    QFont font = m_savedFont;
    if (m_family) {
        // Set even if m_svgFont is null, so that a new family ends the use of an inherited SVG
        // font.
        states.svgFont = m_svgFont;
        font.setFamily(*m_family);
    }
    if (m_size)
        font.setPointSizeF(*m_size);
    if (m_style)
        font.setStyle(*m_style);
    if (m_variant)
        font.setCapitalization(*m_variant);
    if (m_weight) {
        states.fontWeight = resolvedWeight(*m_weight, states.fontWeight);
        font.setWeight(SVGToQtWeight(states.fontWeight));
    }
    painter->setFont(font);
}

void QSvgFontStyle::revert(QPainter* painter, QSvgExtraStates& states)
{
    painter->setFont(m_savedFont);
    states.svgFont = m_savedSvgFont;
    states.textAnchor = m_savedAnchor;
    states.fontWeight = m_savedWeight;
}

} // namespace tyxsvg
