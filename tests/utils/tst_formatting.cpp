/*
 * Checks the texts made for file sizes, durations and dates, mostly from tables of an input and
 * its expected text. Sizes depend on the default locale, which the test sets itself before
 * comparing.
 */
#include "utils/formatting.h"

#include <QTest>

using namespace tyxUtils::formatting;

class FormattingTest : public QObject
{
    Q_OBJECT

private slots:
    void sizes()
    {
        constexpr qint64 MB = 1024 * 1024;
        constexpr qint64 GB = 1024 * MB;
        // 972 MB keeps its unit, but 1000 MB is already shown as 1000 / 1024, rounded to 1.0 GB. A
        // single byte gives 0.1 rather than 0.0, and a negative size gives 0.0. The largest
        // allowed unit wins over this switch: 5 GB limited to megabytes is 5 * 1024 = 5,120 MB.
        const std::tuple<qint64, MaxDisplayUnits, const char*> cases[] = {
            {-5, Terabytes, "0.0 MB"},
            {1, Terabytes, "0.1 MB"},
            {972 * MB, Terabytes, "972.0 MB"},
            {1000 * MB, Gigabytes, "1.0 GB"},
            {5 * GB, Megabytes, "5,120.0 MB"},
            {972 * GB, Terabytes, "972.0 GB"},
            {2048 * GB, Gigabytes, "2,048.0 GB"},
            {1536 * GB, MaxDisplayUnits(9), "1.5 TB"}};

        QLocale::setDefault(QLocale("en_US"));
        for (const auto& [bytes, units, text] : cases)
            QCOMPARE(formatFileBytes(bytes, units), text);
        QLocale::setDefault(QLocale("de_DE"));
        QCOMPARE(formatFileBytes(5 * GB, Megabytes), "5.120,0 MB");
    }

    void durations()
    {
        // Hours are not carried over into days: 90125 = 25 * 3600 + 2 * 60 + 5.
        const std::tuple<int, const char*, const char*> cases[] = {{59, "00:59", "59s"},
                                                                   {60, "01:00", "1m0s"},
                                                                   {3599, "59:59", "59m59s"},
                                                                   {3600, "1:00:00", "1hr0m0s"},
                                                                   {90125, "25:02:05", "25hr2m5s"}};

        for (const auto& [seconds, clock, total] : cases) {
            QCOMPARE(formatDuration(seconds), clock);
            QCOMPARE(formatDurationAsStdString(seconds), std::string(clock));
            QCOMPARE(formatTotalDuration(seconds), total);
        }
    }

    void datesReachBeyond2038()
    {
        // The date is in local time, so the text matches in any time zone as long as formatDate()
        // converts back to local time.
        const QDateTime date(QDate(2050, 6, 15), QTime(12, 30));
        QCOMPARE(formatDate(date.toSecsSinceEpoch(), "yyyy-MM-dd hh:mm"), "2050-06-15 12:30");
    }
};

QTEST_GUILESS_MAIN(FormattingTest)
#include "tst_formatting.moc"
