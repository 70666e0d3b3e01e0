/*
 * Paints a gradient's colours into a strip one pixel wide and has the window behind the current
 * OpenGL context make a texture of it.
 */
#include "svgscene/cache/gradientRamp.h"

#include <QOpenGLContext>
#include <QPainter>
#include <QQuickWindow>
#include <QSGTexture>

namespace {

QImage paintRamp(const QGradient& gradient)
{
    // Only the stops, spread and interpolation mode are taken over; the gradient's own geometry is
    // replaced by the length of the ramp. In a linear ramp, row 31 gets the colour at 31.5 / 64,
    // about 0.49.
    QGradient upright = QLinearGradient(0, 0, 0, kRampLength);
    if (gradient.type() == QGradient::RadialGradient)
        upright = QRadialGradient(0, 0, kRampLength);
    upright.setStops(gradient.stops());
    upright.setSpread(gradient.spread());
    upright.setInterpolationMode(gradient.interpolationMode());

    QImage ramp(1, kRampLength, QImage::Format_ARGB32);
    ramp.fill(Qt::transparent);
    // The temporary painter ends with this statement, so the image is finished before it is
    // returned.
    QPainter(&ramp).fillRect(ramp.rect(), upright);
    return ramp;
}

QSGTexture::WrapMode wrapModeFor(QGradient::Spread spread)
{
    switch (spread) {
    case QGradient::RepeatSpread:
        return QSGTexture::Repeat;
    case QGradient::ReflectSpread:
        return QSGTexture::MirroredRepeat;
    case QGradient::PadSpread:
        break;
    }
    return QSGTexture::ClampToEdge;
}

} // namespace

QSGTexture* createRampTexture(const QGradient& gradient)
{
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    // An offscreen surface is no QQuickWindow, so the cast gives null and no texture is made.
    const auto* window = context ? dynamic_cast<QQuickWindow*>(context->surface()) : nullptr;
    QSGTexture* texture = window ? window->createTextureFromImage(paintRamp(gradient)) : nullptr;
    if (texture) {
        texture->setFiltering(QSGTexture::Linear);
        texture->setVerticalWrapMode(wrapModeFor(gradient.spread()));
    }
    return texture;
}
