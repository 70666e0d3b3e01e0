#include "svg/model/QSvgText.h"

#include "svg/model/Typesetter.h"
#include "svg/model/styleScopes.h"

#include <QPainter>

namespace tyxsvg {

QSvgText::QSvgText(QSvgNode* parent, const QPointF& coord) : QSvgNode(parent), m_coord(coord) {}

QSvgText::~QSvgText() = default;

void QSvgText::setTextArea(const QSizeF& size)
{
    m_size = size;
    m_type = TEXTAREA;
}

void QSvgText::addText(const QString& text)
{
    auto& run = m_runs.emplace_back(std::make_unique<QSvgTspan>(this, false));
    run->setWhitespaceMode(m_whitespaceMode);
    run->addText(text);
}

void QSvgText::addTspan(QSvgTspan* tspan)
{
    m_runs.emplace_back(tspan);
}

void QSvgText::draw(QPainter* painter, QSvgExtraStates& states)
{
    const OwnStyleScope style(this, painter, states);
    Typesetter typesetter(painter, states);
    for (const auto& run : m_runs) {
        if (run.get() != LINEBREAK)
            typesetter.addRun(*run);
        else if (m_type == TEXTAREA)
            typesetter.addLineBreak();
    }

    if (states.svgFont)
        typesetter.drawWithSvgFont(m_coord);
    else if (m_type == TEXTAREA)
        typesetter.drawInArea(QRectF(m_coord, m_size));
    else
        typesetter.drawOnBaseline(m_coord);
}

} // namespace tyxsvg
