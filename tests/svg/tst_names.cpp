#include "support/CollidingNames.h"
#include "svg/model/QSvgTinyDocument.h"
#include "svg/parser/Budget.h"
#include "svg/parser/MarkupScan.h"
#include "svg/parser/NameHashes.h"

#include <QTest>

#include <memory>

using namespace tyxsvg;

namespace {

const QString kDigits = "0123456789";
const QString kLower = "abcdefghijklmnopqrstuvwxyz";
const QString kUpper = kLower.toUpper();

/// The number written with `digits`, the first of which is 0; a bijective counter has no 0, and goes from
/// "a" to "z" and on to "aa", as minifiers count.
QString counted(quint64 number, const QString& digits, bool bijective, int width)
{
    const auto base = quint64(digits.size());
    QString written;
    if (bijective) {
        for (++number; number > 0; number = (number - 1) / base)
            written.prepend(digits[int((number - 1) % base)]);
    } else {
        do {
            written.prepend(digits[int(number % base)]);
            number /= base;
        } while (number > 0);
    }
    return written.rightJustified(width, digits[0]);
}

QByteArray drawingOf(const QString& element, const QStringList& ids)
{
    QString file = "<svg>\n";
    for (const QString& id : ids)
        file += element.arg(id) + "\n";
    return (file + "</svg>\n").toUtf8();
}

} // namespace

/// Ids as tools number them, read on either path of Qt's string hash. Where Qt hashes a string as a sum, as
/// on ARMv7 (and in this test's second run on this machine), counters over more than 31 characters give
/// families of ids one value.
class tst_names : public QObject
{
    Q_OBJECT

private slots:
    void countersOfAMillionIdsAreTakenIn_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("bijective");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("sharingOnTheSum"); // the most ids of one value that the counter gives there
        const auto row = [](const char* name, const QString& prefix, const QString& digits, bool bijective,
                            int width, int sharing) {
            QTest::newRow(name) << prefix << digits << bijective << width << sharing;
        };
        row("base 62", "i", kDigits + kLower + kUpper, false, 0, 27);
        row("base 62, letters first, from a", "", kLower + kUpper + kDigits, true, 0, 27);
        row("URL-safe base 64", "i", kUpper + kLower + kDigits + "-_", false, 0, 18);
        row("base 64, digits first", "", kDigits + kLower + kUpper + "-_", false, 0, 27);
        row("all that names use", "n", "-." + kDigits + ":" + kUpper + "_" + kLower, false, 0, 18);
        row("base 58", "k", "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz", false, 0, 27);
        row("letters, from a", "", kLower + kUpper, true, 0, 8);
        row("base 36", "i", kDigits + kLower, false, 0, 8);
        row("base 32", "i", kUpper + "234567", false, 0, 8);
        row("decimal", "path", kDigits, false, 0, 1);
        row("decimal, zero-padded", "g", kDigits, false, 7, 1);
    }

    /// As many as a drawing may have nodes, into one table.
    void countersOfAMillionIdsAreTakenIn()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, digits);
        QFETCH(bool, bijective);
        QFETCH(int, width);
        QFETCH(int, sharingOnTheSum);
        NameHashes names;
        QHash<uint, int> sharing;
        int mostSharing = 0;
        for (int number = 0; number < Budget::kMostNodes; ++number) {
            const QString id = prefix + counted(quint64(number), digits, bijective, width);
            if (!names.admit(id))
                QFAIL(qPrintable(QString("%1 is one of %2").arg(id, names.fault())));
            mostSharing = std::max(mostSharing, ++sharing[tyxtest::hashOf(id)]);
        }
        // So many do share a value there, whatever the seed; elsewhere only by chance.
        if (tyxtest::hashIsASum())
            QVERIFY2(mostSharing >= sharingOnTheSum, qPrintable(QString::number(mostSharing)));
    }

    void entitiesCountedToTheMostAreRead_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("sharingOnTheSum");
        QTest::newRow("base 62") << kDigits + kLower + kUpper << 6;
        QTest::newRow("URL-safe base 64") << kUpper + kLower + kDigits + "-_" << 6;
        // The reader takes no ':' in the name of an entity.
        QTest::newRow("all that names use") << "-." + kDigits + kUpper + "_" + kLower << 6;
    }

    /// As many as a DTD may declare, and text that refers to each.
    void entitiesCountedToTheMostAreRead()
    {
        QFETCH(QString, digits);
        QFETCH(int, sharingOnTheSum);
        QString declarations;
        QString references;
        QHash<uint, int> sharing;
        int mostSharing = 0;
        for (int number = 0; number < MarkupScan::kMostEntities; ++number) {
            const QString name = "e" + counted(quint64(number), digits, false, 0);
            declarations += "<!ENTITY " + name + " 'x'>\n";
            references += "&" + name + ";";
            mostSharing = std::max(mostSharing, ++sharing[tyxtest::hashOf(name)]);
        }
        if (tyxtest::hashIsASum())
            QVERIFY2(mostSharing >= sharingOnTheSum, qPrintable(QString::number(mostSharing)));

        const std::unique_ptr<QSvgTinyDocument> document(QSvgTinyDocument::load(
            ("<!DOCTYPE svg [\n" + declarations + "]>\n<svg><text>" + references + "</text></svg>")
                .toUtf8()));
        QVERIFY(document);
    }

    /// A file of 12,000 ids in base 62, of which nine share one value on the sum: i1nn i1oO i1p0 i2On i2PO
    /// i2Q0 i30n i31O i320.
    void idsInBase62AreRead_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("paintServer");
        QTest::newRow("shapes") << "<rect id='%1' width='1' height='1'/>" << false;
        QTest::newRow("paint servers") << "<linearGradient id='%1'/>" << true;
    }

    void idsInBase62AreRead()
    {
        QFETCH(QString, element);
        QFETCH(bool, paintServer);
        const QStringList sharing{"i1nn", "i1oO", "i1p0", "i2On", "i2PO", "i2Q0", "i30n", "i31O", "i320"};
        if (tyxtest::hashIsASum()) {
            for (const QString& id : sharing)
                QCOMPARE(tyxtest::hashOf(id), tyxtest::hashOf(sharing[0]));
        }
        QStringList ids;
        for (int number = 0; number < 12'000; ++number)
            ids << "i" + counted(quint64(number), kDigits + kLower + kUpper, false, 0);
        QVERIFY(ids.contains(sharing.last()));

        const std::unique_ptr<QSvgTinyDocument> document(QSvgTinyDocument::load(drawingOf(element, ids)));
        QVERIFY(document);
        for (const QString& id : sharing)
            QVERIFY(paintServer ? document->namedStyle(id) != nullptr : document->namedNode(id) != nullptr);
    }
};

QTEST_GUILESS_MAIN(tst_names)
#include "tst_names.moc"
