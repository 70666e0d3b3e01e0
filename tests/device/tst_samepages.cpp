#include "support/Pictures.h"

#include <QDir>

/// Compares the screenshots that prepared-cache.sh has left in the working folder.
class SamePagesTest : public QObject
{
    Q_OBJECT

private slots:
    void theDeviceDrawsWhatThisMachineDraws_data()
    {
        QTest::addColumn<QString>("page");
        const QStringList pages = QDir("native").entryList({"*.png"});
        QVERIFY(!pages.isEmpty());
        for (const QString& page : pages)
            QTest::newRow(qPrintable(page)) << page;
    }

    void theDeviceDrawsWhatThisMachineDraws()
    {
        QFETCH(QString, page);
        const QImage native("native/" + page);
        // Meters, reels and clocks have moved on between the two pictures.
        const int movingPixels = native.width() * native.height() / 10;
        COMPARE_PICTURES(QImage("device/" + page), native, {6, 0, movingPixels});
    }
};

QTEST_GUILESS_MAIN(SamePagesTest)
#include "tst_samepages.moc"
