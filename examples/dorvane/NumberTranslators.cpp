/*
 * Keeps a number as it was written and derives the rest on reading: the number held to grid and
 * bounds, its place from 0 to 1, and its text. Writes by place, text or step all end in
 * setUnnormalized, which signals only if the limited number changes. The integer and list forms
 * are the same thing with a grid of 1, the list using the number as an index.
 */
#include "NumberTranslators.h"

#include <algorithm>
#include <cmath>

/// One step of a number without a grid, as a share of its range.
static constexpr double kStep = 0.01;
static constexpr int kDefaultIntegerMaximum = 127;

ContinuousTranslator::ContinuousTranslator(Type type) : Translator(type)
{
    // Bounds, grid and default all shape the number that is read, so a change of settings may
    // change it without a write.
    connect(this, &ContinuousTranslator::settingsChanged, this, &ContinuousTranslator::valueChanged);
}

void ContinuousTranslator::setUnnormalized(double number)
{
    if (!std::isfinite(number))
        return;
    const double before = unnormalized();
    m_written = number;
    // Compares what readers see. With a maximum of 1, writing 5 over 1 signals nothing, but the 5
    // is kept and shows once the maximum is raised.
    if (unnormalized() != before)
        emit valueChanged();
}

QString ContinuousTranslator::string() const
{
    // Rounded first, and 0 added, so that a small negative number does not read "-0.0".
    const double scale = std::pow(10, m_decimals);
    const QString number = QString::number(std::round(unnormalized() * scale) / scale + 0.0, 'f', m_decimals);
    return m_unit.isEmpty() ? number : number + QLatin1Char(' ') + m_unit;
}

void ContinuousTranslator::setString(const QString& text)
{
    bool isNumber = false;
    const double number = QString(text).remove(m_unit).replace(',', '.').toDouble(&isNumber);
    if (isNumber)
        setUnnormalized(number);
}

void ContinuousTranslator::incValue(double amount, double limit, double wrapTo, bool wrap, bool useGrid)
{
    move(distance(amount, useGrid), limit, wrapTo, wrap);
}

void ContinuousTranslator::decValue(double amount, double limit, double wrapTo, bool wrap, bool useGrid)
{
    move(-distance(amount, useGrid), limit, wrapTo, wrap);
}

void ContinuousTranslator::countUpTo(int maximum)
{
    m_maximum = maximum;
    m_grid = 1;
    m_decimals = 0;
    // Signalled once all three are set, so that no listener reads a half-changed range.
    emit settingsChanged();
}

double ContinuousTranslator::allowed(double number) const
{
    // Grid steps count from the minimum: with minimum 1 and grid 3, 6 becomes 7. The bounds come
    // last, so a maximum off the grid can still be reached.
    if (m_grid > 0)
        number = m_minimum + std::round((number - m_minimum) / m_grid) * m_grid;
    return std::max(m_minimum, std::min(number, m_maximum));
}

double ContinuousTranslator::normalized(double number) const
{
    // A list with a single entry has an empty range, and reads 0 instead of dividing by it.
    return span() > 0 ? (number - m_minimum) / span() : 0;
}

double ContinuousTranslator::distance(double amount, bool useGrid) const
{
    if (amount == 0)
        return m_grid > 0 ? m_grid : kStep * span();
    // Less than one grid step would be rounded away.
    return std::max(useGrid ? amount : amount * span(), m_grid);
}

void ContinuousTranslator::move(double distance, double limit, double wrapTo, bool wrap)
{
    // The limit and wrapTo are places from 0 to 1, not numbers. A step that would pass a bound
    // stops on it first, and the next one wraps.
    if (wrap && value() == limit)
        setValue(wrapTo);
    else
        setUnnormalized(unnormalized() + distance);
}

IntegerTranslator::IntegerTranslator() : ContinuousTranslator(Integer)
{
    countUpTo(kDefaultIntegerMaximum);
}

ListTranslator::ListTranslator() : ContinuousTranslator(List)
{
    countUpTo(0);
}

void ListTranslator::setEntries(const QStringList& entries)
{
    m_entries = entries;
    // Three entries give 0 to 2, and an empty list 0 rather than -1. The entries are stored first
    // because countUpTo signals.
    countUpTo(std::max(0, entries.size() - 1));
}

void ListTranslator::setString(const QString& text)
{
    if (const int found = m_entries.indexOf(text); found >= 0)
        setUnnormalized(found);
}
