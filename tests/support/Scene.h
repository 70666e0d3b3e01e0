#pragma once

#include <QQuickItem>
#include <QQuickView>

namespace tyxtest {

/// A window with an engine of its own that imports the built module.
/// With TYX_TEST_GLES set in the environment it draws with OpenGL ES.
class Scene : public QQuickView
{
public:
    Scene();

    /// Loads a QML file and shows it. False, with a warning, if that fails.
    [[nodiscard]] bool load(const QString& path);
    /// The same for QML text, to which the imports of QtQuick and tyxQuick are added.
    [[nodiscard]] bool loadText(const QByteArray& qml);

    /// Makes a value visible to the QML; call it before loading.
    void expose(const QString& name, QObject* object);

    /// The object with this id in the root's file; null if there is none of that type.
    template <typename T = QQuickItem>
    T* byId(const QString& id)
    {
        return qobject_cast<T*>(eval(id).value<QObject*>());
    }

    /// Evaluates JavaScript in the scope of the root item. An error is a warning, and so fails the test.
    QVariant eval(const QString& expression);

private:
    bool showContent();
};

/// Runs the deletions that deleteLater() has queued.
void runDeferredDeletes();

} // namespace tyxtest
