/*
 * Keeps a texture in step with an image by collecting stale areas and uploading them at the next
 * bind(). The texture starts out wholly stale, so the first bind() fills it.
 */
#include "svgscene/cache/ContextTexture.h"

#include <QImage>
#include <QOpenGLFunctions>
#include <private/qopenglcontext_p.h>

// A context must be current, as its functions are used at once.
ContextTexture::ContextTexture(const QSize& size, GLenum format, GLint filter)
    : m_context(QOpenGLContext::currentContext()), m_width(size.width()), m_format(format), m_stale({}, size)
{
    QOpenGLFunctions* gl = m_context->functions();
    GLuint name = 0;
    gl->glGenTextures(1, &name);
    m_guard = new QOpenGLSharedResourceGuard(
        m_context, name, [](QOpenGLFunctions* functions, GLuint id) { functions->glDeleteTextures(1, &id); });

    gl->glBindTexture(GL_TEXTURE_2D, name);
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), size.width(), size.height(), 0, format,
                     GL_UNSIGNED_BYTE, nullptr);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // The default filter needs mipmaps, and without them the texture would be incomplete.
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl->glGetError();
}

ContextTexture::~ContextTexture()
{
    m_guard->free();
}

QOpenGLContext* ContextTexture::context() const
{
    return name() != 0 ? m_context.data() : nullptr;
}

GLuint ContextTexture::name() const
{
    return m_guard->id();
}

// Stale areas merge into one rectangle: marks in rows 2 and 90 upload rows 2 to 90. The rows are
// read as one block, so the image must be as wide as the texture.
void ContextTexture::bind(const QImage& image)
{
    QOpenGLFunctions* gl = m_context->functions();
    gl->glBindTexture(GL_TEXTURE_2D, name());
    if (m_stale.isEmpty())
        return;

    // Whole rows, because OpenGL ES 2 cannot read a part of each.
    gl->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_stale.top(), m_width, m_stale.height(), m_format,
                        GL_UNSIGNED_BYTE, image.constScanLine(m_stale.top()));
    gl->glGetError();
    m_stale = {};
}
