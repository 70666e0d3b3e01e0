#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>

/// An OpenGL context without a window that is current while it lives.
class CurrentContext
{
public:
    CurrentContext()
    {
        m_surface.create();
        if (!m_context.create() || !m_context.makeCurrent(&m_surface))
            qFatal("There is no OpenGL");
    }

private:
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
};
