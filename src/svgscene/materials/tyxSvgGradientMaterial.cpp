/*
 * Works out, for a gradient brush, one matrix that carries a quad's texture coordinates to a
 * position in the colour ramp. Each setBrush() reads the gradient and the geometry, multiplies the
 * steps between them and hands the product to setGradientMatrix(), which keeps it only if every
 * entry is finite. What has no usable extent ends in setFlat() instead, and so in a single colour.
 * The linear material inverts the brush's mapping, while the radial one builds its matrix
 * directly.
 */
#include "svgscene/materials/tyxSvgGradientMaterial.h"

#include "svgscene/cache/gradientRamp.h"
#include "svgscene/materials/tyxSvgShader.h"

#include <algorithm>
#include <cmath>

namespace {

QTransform unitSquareTo(const QRectF& rectangle)
{
    return {rectangle.width(), 0, 0, rectangle.height(), rectangle.x(), rectangle.y()};
}

/// From the gradient's coordinates to the outline's, as QPainter has it.
QTransform gradientToPath(const QBrush& brush, const QRectF& bounds)
{
    switch (brush.gradient()->coordinateMode()) {
    case QGradient::ObjectBoundingMode:
        // QTransform applies the left factor first. Here the brush's transform acts in the
        // outline's units, after the unit square has been stretched; in ObjectMode it acts inside
        // the unit square, before that.
        return unitSquareTo(bounds) * brush.transform();
    case QGradient::ObjectMode:
        return brush.transform() * unitSquareTo(bounds);
    default:
        return brush.transform();
    }
}

} // namespace

tyxSvgGradientMaterial::tyxSvgGradientMaterial(QSGTexture* pathTexture, QSGTexture* gradientTexture)
    : tyxSvgMaterial(pathTexture), m_gradientTexture(gradientTexture)
{}

void tyxSvgGradientMaterial::setGradientMatrix(const QMatrix4x4& matrix)
{
    const float* entries = matrix.constData();
    // A zero radius or an empty size shows up here as infinity or NaN, so the radial setBrush()
    // can divide without checks of its own.
    if (std::all_of(entries, entries + 16, [](float entry) { return std::isfinite(entry); }))
        m_gradientMatrix = matrix;
    else
        setFlat();
}

void tyxSvgGradientMaterial::setFlat()
{
    // The middle of the last texel, which no wrap mode mixes with another.
    m_gradientMatrix = QTransform(0, 0, 0, 0, 0, 1 - 0.5 / kRampLength);
}

void tyxSvgLinearGradientMaterial::setBrush(const QBrush& brush, const QRectF& quad, const QRectF& bounds)
{
    const auto* gradient = static_cast<const QLinearGradient*>(brush.gradient());
    const QPointF axis = gradient->finalStop() - gradient->start();
    const qreal squaredLength = QPointF::dotProduct(axis, axis);
    bool invertible = false;
    const QTransform pathToGradient = gradientToPath(brush, bounds).inverted(&invertible);
    // Bounds without width or height may leave the mapping without an inverse, and equal start and
    // stop points would divide by zero below.
    if (!invertible || squaredLength == 0) {
        setFlat();
        return;
    }

    // Projects a point on the axis, giving 0 at the start and 1 at the final stop. From (10, 0) to
    // (30, 0) the slope is (0.05, 0) and the offset -0.5, so x = 20 gives 0.5.
    const QPointF slope = axis / squaredLength;
    const QTransform gradientToRamp(0, slope.x(), 0, slope.y(), 0,
                                    -QPointF::dotProduct(slope, gradient->start()));
    setGradientMatrix(unitSquareTo(quad) * pathToGradient * gradientToRamp);
}

QSGMaterialType* tyxSvgLinearGradientMaterial::type() const
{
    // The address is the identity: the scene graph shares one shader among materials of the same
    // type, so each class needs its own static.
    static QSGMaterialType type;
    return &type;
}

QSGMaterialShader* tyxSvgLinearGradientMaterial::createShader() const
{
    return new tyxSvgLinearGradientShader;
}

void tyxSvgRadialGradientMaterial::setBrush(const QBrush& brush, const QRectF& quad, const QSizeF& size)
{
    const auto* gradient = static_cast<const QRadialGradient*>(brush.gradient());
    const QPointF center = gradient->center();
    const qreal radius = gradient->radius();

    QMatrix4x4 matrix;
    if (gradient->coordinateMode() == QGradient::ObjectBoundingMode) {
        // For an outline of 200 by 100 and a radius of 0.5 the factors are 2 and 4, so the ramp
        // ends closer to the centre along the shorter side.
        const qreal side = qMax(size.width(), size.height());
        matrix.scale(float(side / size.width() / radius), float(side / size.height() / radius));
        matrix.translate(float(-center.x()), float(-center.y()));
    } else {
        // QMatrix4x4 applies the last call first, so a point is moved, then scaled. With a quad
        // from 0 to 100, centre 50 and radius 25, the right edge gives (1 - 0.5) * 4 = 2.
        const auto scale = float(quad.width() / radius);
        matrix.scale(scale, scale);
        matrix.translate(float((quad.x() - center.x()) / quad.width()),
                         float((quad.y() - center.y()) / quad.height()));
    }
    setGradientMatrix(matrix);
}

QSGMaterialType* tyxSvgRadialGradientMaterial::type() const
{
    static QSGMaterialType type;
    return &type;
}

QSGMaterialShader* tyxSvgRadialGradientMaterial::createShader() const
{
    return new tyxSvgRadialGradientShader;
}
