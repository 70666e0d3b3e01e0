#include "utils/formatting.h"

#include <mutex>

namespace tyxUtils::formatting {
namespace {

constexpr double kUnitStep = 1024.0;
/// A size moves to the next unit as soon as it rounds to 1.0 there.
constexpr double kNearlyOne = 0.95;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

QString withOneDecimal(const char* pattern, double value)
{
    return QString::fromLatin1(pattern).arg(value, 0, 'f', 1);
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString formatFileBytes(qint64 bytes, MaxDisplayUnits maxUnits)
{
    const double mb = static_cast<double>(bytes) / kUnitStep / kUnitStep;
    const double gb = mb / kUnitStep;
    const double tb = gb / kUnitStep;

    if (mb <= 0.0)
        return QStringLiteral("0.0 MB");
    if (mb <= 0.1)
        return QStringLiteral("0.1 MB");
    if (maxUnits == Megabytes || gb <= kNearlyOne)
        return withOneDecimal("%L1 MB", mb);
    if (maxUnits == Gigabytes || tb <= kNearlyOne)
        return withOneDecimal("%L1 GB", gb);
    return withOneDecimal("%L1 TB", tb);
}

QString formatDuration(int seconds)
{
    const QString minutesPart = twoDigits(seconds % kHour / kMinute);
    const QString secondsPart = twoDigits(seconds % kMinute);
    if (seconds < kHour)
        return QStringLiteral("%1:%2").arg(minutesPart, secondsPart);
    return QStringLiteral("%1:%2:%3").arg(seconds / kHour).arg(minutesPart, secondsPart);
}

std::string formatDurationAsStdString(int seconds)
{
    return formatDuration(seconds).toStdString();
}

QString formatTotalDuration(int seconds)
{
    const int minutesPart = seconds % kHour / kMinute;
    const int secondsPart = seconds % kMinute;
    if (seconds < kMinute)
        return QStringLiteral("%1s").arg(secondsPart);
    if (seconds < kHour)
        return QStringLiteral("%1m%2s").arg(minutesPart).arg(secondsPart);
    return QStringLiteral("%1hr%2m%3s").arg(seconds / kHour).arg(minutesPart).arg(secondsPart);
}

QString formatDate(QDateTime dateTime, QString format)
{
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    return dateTime.toString(format);
}

QString formatDate(qint64 secondsSinceEpoch, QString format)
{
    return formatDate(QDateTime::fromTime_t(static_cast<uint>(secondsSinceEpoch)), std::move(format));
}

} // namespace tyxUtils::formatting
