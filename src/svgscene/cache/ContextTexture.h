#pragma once

#include <QOpenGLContext>
#include <QPointer>
#include <QRect>

class QOpenGLSharedResourceGuard;

/// An OpenGL texture that mirrors an image in one context. It may be destroyed in any thread: the name is
/// deleted when that context is next current, or goes with the context.
class ContextTexture
{
public:
    /// Makes the texture in the current context. `format` is GL_ALPHA or GL_RGBA.
    ContextTexture(const QSize& size, GLenum format, GLint filter);
    ~ContextTexture();

    /// Null once the context is gone, or has lost its textures.
    QOpenGLContext* context() const;
    GLuint name() const;

    void markStale(const QRect& texels) { m_stale |= texels; }

    /// Binds the texture and uploads its stale rows from the image. Its context must be current.
    void bind(const QImage& image);

private:
    Q_DISABLE_COPY(ContextTexture)

    QPointer<QOpenGLContext> m_context;
    QOpenGLSharedResourceGuard* m_guard; // Deletes itself after free().
    int m_width;
    GLenum m_format;
    QRect m_stale;
};
