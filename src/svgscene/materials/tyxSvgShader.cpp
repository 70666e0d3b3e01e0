/*
 * Loads the shader sources from the resources and passes each material's matrices, opacity, colour
 * and textures to the OpenGL program. The scene graph calls initialize() once the program is
 * linked, which is when the uniform locations can be looked up, and updateState() when a material
 * is to be drawn. Subclasses that override either one also call the base version, which handles
 * the values common to all of them. The sources are kept in static arrays that render threads
 * share behind one lock.
 */
#include "svgscene/materials/tyxSvgShader.h"

#include "svgscene/materials/tyxSvgGradientMaterial.h"

#include <QFile>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <mutex>

// Each class has its own pair, because loadOnce() fills an array only while it is empty: two
// classes sharing one would both get the source that was read first.
QByteArray tyxSvgSolidColorShader::kVsCode;
QByteArray tyxSvgSolidColorShader::kPsCode;
QByteArray tyxSvgRadialGradientShader::kVsCode;
QByteArray tyxSvgRadialGradientShader::kPsCode;
QByteArray tyxSvgLinearGradientShader::kVsCode;
QByteArray tyxSvgLinearGradientShader::kPsCode;

namespace {

constexpr char kOpenGLESPrefix[] = "#extension GL_OES_standard_derivatives: enable\n"
                                   "precision highp float;\n"
                                   "precision highp int;\n";

// The returned pointer outlives the lock, since an array that has been filled is not written
// again. The prefix becomes part of the stored code, so it counts only on the call that reads the
// file. If the file can't be opened, the result is an empty string and the next call tries again.
const char* loadOnce(QByteArray& code, const char* fileName, const char* prefix = "")
{
    static std::mutex mutex; // Every window compiles its shaders in a thread of its own.
    const std::lock_guard lock(mutex);
    if (code.isEmpty()) {
        QFile file(QStringLiteral(":/Libs/tyxQuick/Shaders/Svg/") + QLatin1String(fileName));
        if (file.open(QIODevice::ReadOnly))
            code = prefix + file.readAll();
    }
    return code.constData();
}

const char* fragmentPrefix()
{
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    return context && context->isOpenGLES() ? kOpenGLESPrefix : "";
}

} // namespace

void tyxSvgShader::updateState(const RenderState& state, QSGMaterial* newMaterial, QSGMaterial* oldMaterial)
{
    const auto* material = static_cast<tyxSvgMaterial*>(newMaterial);
    // A uniform keeps its value in the program, so the matrix is sent only when it has changed.
    // The values below depend on the material and are sent each time.
    if (state.isMatrixDirty())
        program()->setUniformValue(m_matrixLocation, state.combinedMatrix());
    program()->setUniformValue(m_opacityLocation, state.opacity() * material->opacity());
    program()->setUniformValue(m_textureMatrixLocation, material->textureMatrix());

    // The atlas brings its own filtering. Render threads share a field's bind options, so those stay unused.
    QSGTexture* field = material->pathTexture();
    // There is no old material when this shader has just become active, and the field is then
    // bound in any case. Comparing texture ids instead of pointers spares a bind between two
    // fields in the same atlas.
    const QSGTexture* bound =
        oldMaterial ? static_cast<tyxSvgMaterial*>(oldMaterial)->pathTexture() : nullptr;
    if (field && !(bound && bound->textureId() == field->textureId()))
        field->bind();
}

const char* const* tyxSvgShader::attributeNames() const
{
    // The order must match the attributes of the geometry, position first and texture coordinate
    // second, as the scene graph binds the names by index up to the null.
    static const char* const names[] = {"vertexPosition", "vertexTexCoord", nullptr};
    return names;
}

void tyxSvgShader::initialize()
{
    // A name that the program does not use gives -1, and OpenGL ignores values set there.
    m_matrixLocation = program()->uniformLocation("matrix");
    m_opacityLocation = program()->uniformLocation("opacity");
    m_textureMatrixLocation = program()->uniformLocation("textureMatrix");
}

void tyxSvgSolidColorShader::updateState(const RenderState& state, QSGMaterial* newMaterial,
                                         QSGMaterial* oldMaterial)
{
    tyxSvgShader::updateState(state, newMaterial, oldMaterial);
    program()->setUniformValue(m_colorLocation, static_cast<tyxSvgMaterial*>(newMaterial)->brush().color());
}

const char* tyxSvgSolidColorShader::vsCode() const
{
    return loadOnce(kVsCode, "Svg.vs");
}

const char* tyxSvgSolidColorShader::psCode() const
{
    return loadOnce(kPsCode, "SolidColorSvg.ps", fragmentPrefix());
}

void tyxSvgSolidColorShader::initialize()
{
    tyxSvgShader::initialize();
    m_colorLocation = program()->uniformLocation("color");
}

void tyxSvgGradientShader::updateState(const RenderState& state, QSGMaterial* newMaterial,
                                       QSGMaterial* oldMaterial)
{
    const auto* material = static_cast<tyxSvgGradientMaterial*>(newMaterial);
    program()->setUniformValue(m_gradientMatrixLocation, material->gradientMatrix());
    // These are texture units, not texture ids: the field is read from unit 0 and the ramp from
    // unit 1.
    program()->setUniformValue(m_pathTextureLocation, 0);
    program()->setUniformValue(m_gradientTextureLocation, 1);

    QOpenGLFunctions* gl = state.context()->functions();
    if (QSGTexture* ramp = material->gradientTexture()) {
        gl->glActiveTexture(GL_TEXTURE1);
        ramp->bind();
    }
    // The base class binds the field to whichever unit is active. If unit 1 stayed active, the
    // field would replace the ramp there.
    gl->glActiveTexture(GL_TEXTURE0);
    tyxSvgShader::updateState(state, newMaterial, oldMaterial);

    // Must follow the base call, which writes the real opacity and would overwrite this zero.
    if (!material->gradientTexture())
        program()->setUniformValue(m_opacityLocation, 0.0f);
}

void tyxSvgGradientShader::initialize()
{
    tyxSvgShader::initialize();
    m_pathTextureLocation = program()->uniformLocation("pathTexture");
    m_gradientTextureLocation = program()->uniformLocation("gradientTexture");
    m_gradientMatrixLocation = program()->uniformLocation("gradientMatrix");
}

const char* tyxSvgLinearGradientShader::vsCode() const
{
    return loadOnce(kVsCode, "LinearGradientSvg.vs");
}

const char* tyxSvgLinearGradientShader::psCode() const
{
    return loadOnce(kPsCode, "LinearGradientSvg.ps", fragmentPrefix());
}

const char* tyxSvgRadialGradientShader::vsCode() const
{
    return loadOnce(kVsCode, "RadialGradientSvg.vs");
}

const char* tyxSvgRadialGradientShader::psCode() const
{
    return loadOnce(kPsCode, "RadialGradientSvg.ps", fragmentPrefix());
}
