#pragma once

#include <QObject>

/// What all translators share. A translator presents one value of the host in the forms that controls use.
class Translator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(bool editable MEMBER m_editable NOTIFY editableChanged)
    Q_PROPERTY(bool flashing MEMBER m_flashing NOTIFY flashingChanged)

public:
    /// The controls know the first four numbers; the others are this module's own.
    enum Type { TwoState = 1, ActionHold = 2, ActionTrigger = 3, Integer = 10, List = 11, Continuous = 12 };
    Q_ENUM(Type)

    Type type() const { return m_type; }

signals:
    void editableChanged();
    void flashingChanged();

protected:
    explicit Translator(Type type) : m_type(type) {}

private:
    const Type m_type;
    bool m_editable = true;
    bool m_flashing = false;
};
