#pragma once

#include <QtGlobal>

#include <utility>

namespace tyxsvg {

/// Base of what a document shares between its parts. The count is not atomic: a document has one thread.
class QSvgRefCounted
{
public:
    QSvgRefCounted() = default;
    virtual ~QSvgRefCounted() = default;

    void ref() { ++m_references; }
    /// Deletes the object with its last reference.
    void deref();

private:
    Q_DISABLE_COPY(QSvgRefCounted)

    int m_references = 0;
};

/// Keeps a QSvgRefCounted alive.
template <typename T>
class QSvgRefCounter
{
public:
    QSvgRefCounter(T* object = nullptr) : m_object(object)
    {
        if (m_object)
            m_object->ref();
    }
    QSvgRefCounter(const QSvgRefCounter& other) : QSvgRefCounter(other.m_object) {}
    ~QSvgRefCounter()
    {
        if (m_object)
            m_object->deref();
    }

    QSvgRefCounter& operator=(QSvgRefCounter other)
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object;
};

} // namespace tyxsvg
