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
        // The two drivers round and antialias a little differently.
        const tyxtest::Tolerance tolerance{6, 1, 200};
        COMPARE_PICTURES(QImage("device/" + page), QImage("native/" + page), tolerance);
    }
};

QTEST_GUILESS_MAIN(SamePagesTest)
#include "tst_samepages.moc"
