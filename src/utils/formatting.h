#pragma once

#include <QDateTime>
#include <QString>

#include <string>

/// Sizes, durations and dates as a display shows them. Safe to call from any thread.
namespace tyxUtils::formatting {

/// The largest unit that formatFileBytes() may choose.
enum MaxDisplayUnits : int { Megabytes = 0, Gigabytes = 1, Terabytes = 2 };

/// "1.5 GB", in the default locale. Only no bytes at all give "0.0 MB"; a few give "0.1 MB".
QString formatFileBytes(qint64 bytes, MaxDisplayUnits maxUnits);

/// "01:05", and "1:02:05" from an hour on.
QString formatDuration(int seconds);
std::string formatDurationAsStdString(int seconds);

/// "59s", "1m1s" or "1hr1m1s".
QString formatTotalDuration(int seconds);

QString formatDate(QDateTime dateTime, QString format);
/// The count is taken as an unsigned 32-bit number.
QString formatDate(qint64 secondsSinceEpoch, QString format);

} // namespace tyxUtils::formatting
