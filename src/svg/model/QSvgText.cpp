/*
 * Collects the runs of a text and hands them to a Typesetter, which lays them out and paints them.
 * Plain characters become a run of their own, with this text as parent and the white space mode of
 * that moment. draw() first pays for the letters out of the shared allowance, so a refused text
 * costs no layout.
 */
#include "svg/model/QSvgText.h"

#include "svg/model/Typesetter.h"
#include "svg/model/styleScopes.h"

#include <QPainter>

#include <utility>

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

bool QSvgText::takeLetters(DrawAllowance& left) const
{
    qreal letters = 0;
    for (const auto& run : m_runs) // even an empty run or line is laid out
        letters += 1 + (run.get() != LINEBREAK ? run->text().size() : 0);
    if (letters <= left.letters) {
        left.letters -= letters;
        return true;
    }
    // Any run costs at least 1, so a shorter text further on cannot slip in after this one.
    left.letters = 0; // and so is all text after it
    if (!std::exchange(left.textLeftOut, true))
        qWarning("Text beyond the first %d letters is left out of this draw.", DrawAllowance::kMostLetters);
    return false;
}

void QSvgText::draw(QPainter* painter, QSvgExtraStates& states)
{
    if (!takeLetters(states.left))
        return;
    const OwnStyleScope style(this, painter, states);
    Typesetter typesetter(painter, states);
    for (const auto& run : m_runs) {
        if (run.get() != LINEBREAK)
            typesetter.addRun(*run);
        else if (m_type == TEXTAREA)
            typesetter.addLineBreak();
    }

    // The font in the states is read only after the style scope is in place. It takes precedence
    // over the text area, whose size then goes unused.
    if (states.svgFont)
        typesetter.drawWithSvgFont(m_coord);
    else if (m_type == TEXTAREA)
        typesetter.drawInArea(QRectF(m_coord, m_size));
    else
        typesetter.drawOnBaseline(m_coord);
}

} // namespace tyxsvg
