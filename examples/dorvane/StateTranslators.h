#pragma once

#include "Translator.h"

/// A value that is on or off.
class TwoStateTranslator : public Translator
{
    Q_OBJECT
    Q_PROPERTY(bool state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY stateChanged)
    Q_PROPERTY(QString string READ string NOTIFY stateChanged)

public:
    explicit TwoStateTranslator(Type type = TwoState) : Translator(type) {}

    bool state() const { return m_state; }
    virtual void setState(bool state);

    double value() const { return m_state ? 1 : 0; }
    void setValue(double value) { setState(value >= 0.5); }

    QString string() const { return m_state ? QStringLiteral("On") : QStringLiteral("Off"); }

signals:
    void stateChanged();

private:
    bool m_state = false;
};

/// An action that lasts for as long as its state is held on.
class HoldTranslator : public TwoStateTranslator
{
    Q_OBJECT

public:
    HoldTranslator() : TwoStateTranslator(ActionHold) {}
};

/// An action that happens once each time true is written to its state, which itself stays off.
class TriggerTranslator : public TwoStateTranslator
{
    Q_OBJECT

public:
    TriggerTranslator() : TwoStateTranslator(ActionTrigger) {}

    void setState(bool state) override;

signals:
    void triggered();
};
