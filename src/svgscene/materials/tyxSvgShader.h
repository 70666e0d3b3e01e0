#pragma once

#include <QByteArray>
#include <QSGMaterial>

/// What the shaders of all SVG materials share. Their code is in qrc:///Libs/tyxQuick/Shaders/Svg, and is
/// read once, when it is first needed.
class tyxSvgShader : public QSGMaterialShader
{
public:
    void updateState(const RenderState& state, QSGMaterial* newMaterial, QSGMaterial* oldMaterial) override;
    const char* const* attributeNames() const override;

    virtual const char* vsCode() const = 0;
    /// On OpenGL ES it begins with the extension and the precisions that the code needs there.
    virtual const char* psCode() const = 0;

protected:
    void initialize() override;
    const char* vertexShader() const override { return vsCode(); }
    const char* fragmentShader() const override { return psCode(); }

    int m_opacityLocation = -1;

private:
    int m_matrixLocation = -1;
    int m_textureMatrixLocation = -1;
};

class tyxSvgSolidColorShader : public tyxSvgShader
{
public:
    void updateState(const RenderState& state, QSGMaterial* newMaterial, QSGMaterial* oldMaterial) override;
    const char* vsCode() const override;
    const char* psCode() const override;

protected:
    void initialize() override;

private:
    static QByteArray kVsCode;
    static QByteArray kPsCode;

    int m_colorLocation = -1;
};

class tyxSvgGradientShader : public tyxSvgShader
{
public:
    void updateState(const RenderState& state, QSGMaterial* newMaterial, QSGMaterial* oldMaterial) override;

protected:
    void initialize() override;

private:
    int m_pathTextureLocation = -1;
    int m_gradientTextureLocation = -1;
    int m_gradientMatrixLocation = -1;
};

class tyxSvgLinearGradientShader : public tyxSvgGradientShader
{
public:
    const char* vsCode() const override;
    const char* psCode() const override;

private:
    static QByteArray kVsCode;
    static QByteArray kPsCode;
};

class tyxSvgRadialGradientShader : public tyxSvgGradientShader
{
public:
    const char* vsCode() const override;
    const char* psCode() const override;

private:
    static QByteArray kVsCode;
    static QByteArray kPsCode;
};
