/*
 * Saves the painter's current value in each property before setting the new one, for the inline
 * revert() to restore.
 */
#include "svg/style/painterStyles.h"

namespace tyxsvg {

void QSvgViewportFillStyle::apply(QPainter* painter, const QSvgNode*, QSvgExtraStates&)
{
    m_saved = painter->brush();
    painter->setBrush(m_brush);
}

void QSvgTransformStyle::apply(QPainter* painter, const QSvgNode*, QSvgExtraStates&)
{
    m_saved = painter->worldTransform();
    painter->setWorldTransform(m_transform, true);
}

void QSvgOpacityStyle::apply(QPainter* painter, const QSvgNode*, QSvgExtraStates&)
{
    m_saved = painter->opacity();
    // Nested opacities multiply: 0.5 within 0.5 gives 0.25.
    painter->setOpacity(m_saved * m_opacity);
}

void QSvgCompOpStyle::apply(QPainter* painter, const QSvgNode*, QSvgExtraStates&)
{
    m_saved = painter->compositionMode();
    painter->setCompositionMode(m_mode);
}

} // namespace tyxsvg
