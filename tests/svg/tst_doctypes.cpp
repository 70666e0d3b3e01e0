#include "DoctypeFiles.h"
#include "ReaderAgainstScan.h"

#include "svg/parser/MarkupScan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

using namespace tyxsvg;

namespace {

constexpr quint32 kFirstSeed = 20'240'601;

/// What the scan and the reader make of a file.
enum class Outcome { Read, ReaderError, RefusedForAttributes, RefusedForCharacters, RefusedOtherwise };

Outcome outcomeOf(const QByteArray& file)
{
    const QString text = QString::fromUtf8(file);
    const MarkupScan scan(text);
    const QString& refusal = scan.refusal();
    if (isRefusedForAttributes(refusal))
        return Outcome::RefusedForAttributes;
    if (refusal.contains(" characters"))
        return Outcome::RefusedForCharacters;
    if (!refusal.isEmpty())
        return Outcome::RefusedOtherwise;
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? Outcome::ReaderError : Outcome::Read;
}

} // namespace

/// The XML reader against the look-over of the markup, over files of many DTDs.
class tst_Doctypes : public QObject
{
    Q_OBJECT

private slots:
    /// Or the check below would pass on files that show nothing: most are read to the end, and enough are
    /// refused for their attributes and for what their entities and defaults add.
    void theFilesReachEveryOutcome()
    {
        const int files = 500;
        const DoctypeFiles doctypes;
        QMap<Outcome, int> outcomes;
        for (quint32 seed = kFirstSeed; seed < kFirstSeed + files; ++seed) {
            const QByteArray file = doctypes.file(seed);
            QVERIFY(file.size() <= 4096);
            ++outcomes[outcomeOf(file)];
        }
        const QString mix =
            QString("read %1, reader errors %2, refused for attributes %3, for characters %4, "
                    "otherwise %5")
                .arg(outcomes[Outcome::Read])
                .arg(outcomes[Outcome::ReaderError])
                .arg(outcomes[Outcome::RefusedForAttributes])
                .arg(outcomes[Outcome::RefusedForCharacters])
                .arg(outcomes[Outcome::RefusedOtherwise]);
        QVERIFY2(outcomes[Outcome::Read] >= files / 2, qPrintable(mix));
        QVERIFY2(outcomes[Outcome::ReaderError] <= files / 10, qPrintable(mix));
        QVERIFY2(outcomes[Outcome::RefusedForAttributes] >= files / 50, qPrintable(mix));
        QVERIFY2(outcomes[Outcome::RefusedForCharacters] >= files / 100, qPrintable(mix));
    }

    /// Of each kind of fault, the smallest file is saved in "failed-doctypes" beside the test program.
    void theReaderKeepsToWhatTheScanAllows()
    {
        struct Fault
        {
            int files = 0;
            quint32 seed = 0; ///< of the smallest file
            QByteArray file;
            QString description;
        };
        QMap<QString, Fault> faults; // by the description without its numbers
        const int files = 3000;
        const DoctypeFiles doctypes;
        for (quint32 seed = kFirstSeed; seed < kFirstSeed + files; ++seed) {
            const QByteArray file = doctypes.file(seed);
            const QString description = readerAgainstScan(file);
            if (description.isEmpty())
                continue;
            static const QRegularExpression number("\\d+");
            Fault& fault = faults[QString(description).replace(number, "N")];
            if (fault.files++ == 0 || file.size() < fault.file.size())
                fault = {fault.files, seed, file, description};
        }
        const QString folder = QCoreApplication::applicationDirPath() + "/failed-doctypes/";
        QString report;
        for (const Fault& fault : faults) {
            QDir().mkpath(folder);
            const QString path = folder + QString::number(fault.seed) + ".svg";
            QFile saved(path);
            QVERIFY(saved.open(QIODevice::WriteOnly) && saved.write(fault.file) == fault.file.size());
            report += QString("\n%1 of %2 files; of seed %3, %4 bytes, saved as %5: %6")
                          .arg(fault.files)
                          .arg(files)
                          .arg(fault.seed)
                          .arg(fault.file.size())
                          .arg(path, fault.description);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(report));
    }
};

QTEST_GUILESS_MAIN(tst_Doctypes)
#include "tst_doctypes.moc"
