#pragma once

#include <QObject>

/// The handle through which a control reaches one property of the host.
///
///     QObjProperty { id: mute; TwoStateTranslator {} }
///
/// Any object may serve as the translator; its property `type` is the handle's `translatorType`.
class QObjProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* translator READ translator WRITE setTranslator NOTIFY translatorChanged)
    Q_PROPERTY(int translatorType READ translatorType NOTIFY translatorChanged)
    Q_CLASSINFO("DefaultProperty", "translator")

public:
    using QObject::QObject;

    /// Null while the handle is bound to nothing, and once the translator is destroyed.
    QObject* translator() const { return m_translator; }
    void setTranslator(QObject* translator);

    /// 0 without a translator.
    int translatorType() const;

signals:
    void translatorChanged();

private:
    QObject* m_translator = nullptr;
    QMetaObject::Connection m_destruction;
};
