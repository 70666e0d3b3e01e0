#pragma once

#include "Translator.h"

#include <QStringList>

#include <optional>

/// A number between two bounds. `unnormalized` is the number itself and `value` its place from 0 to 1.
class ContinuousTranslator : public Translator
{
    Q_OBJECT
    Q_PROPERTY(double unnormalized READ unnormalized WRITE setUnnormalized NOTIFY valueChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString string READ string WRITE setString NOTIFY valueChanged)

    Q_PROPERTY(double minimum MEMBER m_minimum NOTIFY settingsChanged)
    Q_PROPERTY(double maximum MEMBER m_maximum NOTIFY settingsChanged)
    /// The distance between allowed numbers; 0 allows all.
    Q_PROPERTY(double grid MEMBER m_grid NOTIFY settingsChanged)
    /// The number until one is written, and after setValueToDefault().
    Q_PROPERTY(double defaultValue MEMBER m_default NOTIFY settingsChanged)
    /// The `value` of the number 0, or of the bound that is nearest to it.
    Q_PROPERTY(double zeroValue READ zeroValue NOTIFY settingsChanged)
    Q_PROPERTY(int decimals MEMBER m_decimals NOTIFY settingsChanged)
    Q_PROPERTY(QString unit MEMBER m_unit NOTIFY settingsChanged)
    /// Makes `value` read -1, which a progress bar shows as work of unknown length.
    Q_PROPERTY(bool indeterminate MEMBER m_indeterminate NOTIFY settingsChanged)

    /// Where a hardware control stands that has yet to pick the value up, from 0 to 1.
    Q_PROPERTY(double softValue MEMBER m_softValue NOTIFY softValueChanged)
    Q_PROPERTY(bool showSoft MEMBER m_showSoft NOTIFY showSoftChanged)

public:
    explicit ContinuousTranslator(Type type = Continuous);

    double unnormalized() const { return allowed(m_written.value_or(m_default)); }
    void setUnnormalized(double number);

    double value() const { return m_indeterminate ? -1 : normalized(unnormalized()); }
    void setValue(double value) { setUnnormalized(m_minimum + value * span()); }

    virtual QString string() const;
    /// Takes a number, with or without the unit, and ignores any other text.
    virtual void setString(const QString& text);

    double zeroValue() const { return normalized(allowed(0)); }

    /// `amount` counts in the number's own units with `useGrid`, else as a share of the range; 0 is one step.
    /// A value that stands at `limit` goes to `wrapTo` if `wrap` is set.
    Q_INVOKABLE void incValue(double amount, double limit, double wrapTo, bool wrap, bool useGrid);
    Q_INVOKABLE void decValue(double amount, double limit, double wrapTo, bool wrap, bool useGrid);
    Q_INVOKABLE void setValueToDefault() { setUnnormalized(m_default); }

signals:
    void valueChanged();
    void settingsChanged();
    void softValueChanged();
    void showSoftChanged();

protected:
    void countUpTo(int maximum);

private:
    double span() const { return m_maximum - m_minimum; }
    double allowed(double number) const;
    double normalized(double number) const;
    double distance(double amount, bool useGrid) const;
    void move(double distance, double limit, double wrapTo, bool wrap);

    // Kept as written and limited when read, so that QML may set the number and its bounds in any order.
    std::optional<double> m_written;
    double m_minimum = 0;
    double m_maximum = 1;
    double m_grid = 0;
    double m_default = 0;
    int m_decimals = 2;
    QString m_unit;
    bool m_indeterminate = false;
    double m_softValue = 0;
    bool m_showSoft = false;
};

/// A whole number, from 0 to 127 unless other bounds are given.
class IntegerTranslator : public ContinuousTranslator
{
    Q_OBJECT

public:
    IntegerTranslator();
};

/// One of a list of texts.
class ListTranslator : public ContinuousTranslator
{
    Q_OBJECT
    Q_PROPERTY(QStringList entries READ entries WRITE setEntries NOTIFY settingsChanged)
    Q_PROPERTY(int numEntries READ numEntries NOTIFY settingsChanged)
    Q_PROPERTY(int index READ index WRITE setUnnormalized NOTIFY valueChanged)

public:
    ListTranslator();

    QStringList entries() const { return m_entries; }
    void setEntries(const QStringList& entries);
    int numEntries() const { return m_entries.size(); }
    int index() const { return qRound(unnormalized()); }

    QString string() const override { return m_entries.value(index()); }
    /// Selects the entry with this text, if there is one.
    void setString(const QString& text) override;

private:
    QStringList m_entries;
};
