/*
 * Checks what a drop zone makes of drag data and how QML handlers steer a drag through its event
 * object. One group of tests converts mime data directly and compares the resulting map. The
 * others load a small scene, put a handler into its respond property, send the window a made-up
 * drag event and read back either the event or the scene's result property. The handler has to be
 * set before the event is sent, because sending runs it at once.
 */
#include "input/tyxQuickDropZone.h"
#include "support/Scene.h"

#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

using namespace tyxtest;

namespace {

constexpr Qt::DropActions kOffered = Qt::CopyAction | Qt::MoveAction;

/// A zone at (100, 50) whose three events go to `respond`.
const char kZone[] = R"(Item {
    width: 300; height: 200
    property var respond: function(event) {}
    property var result
    function describe(event) {
        return [event.accepted, event.x, event.y, event.dropAction, event.proposedAction, event.possibleActions,
                event.mimeData !== null].join(" ")
    }
    TYXDropZone {
        id: zone
        x: 100; y: 50; width: 100; height: 100
        onDragEnter: respond(event)
        onDragMove: respond(event)
        onDrop: respond(event)
    }
    TYXDropZoneEvent { id: loose }
})";

/// Sends the window a drag event at (130, 90) with Shift held, which proposes a move.
template <typename Event>
std::unique_ptr<Event> send(Scene& scene, const QMimeData& data)
{
    // The zone starts at (100, 50), so its handlers see this point as (30, 40).
    auto event = std::make_unique<Event>(QPoint(130, 90), kOffered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&scene, event.get());
    return event;
}

QVariantMap convert(const QMimeData* data)
{
    // The owner outlives the conversion, and the map is a value of its own that can be returned
    // after the owner is gone.
    QObject owner;
    return createMimeData(data, &owner)->toVariant().toMap();
}

} // namespace

class TestDropZone : public QObject
{
    Q_OBJECT

private slots:
    void convertsEachFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariant>("value");
        const QString list = "semicolon-separated-list/takes";
        // The length is given because the zero byte would otherwise end the data after one byte.
        const QByteArray binary("\xff\0\xfe;", 4);
        // Empty parts are left out: the leading, doubled and trailing semicolons add no entries.
        QTest::newRow("list") << list << QByteArray(";a;;Grüße;") << QVariant(QStringList{"a", "Grüße"});
        // The six bytes hold a third part, but reading stops at the zero, so c does not appear.
        QTest::newRow("list ends at a zero")
            << list << QByteArray("a;b\0;c", 6) << QVariant(QStringList{"a", "b"});
        QTest::newRow("empty list") << list << QByteArray() << QVariant(QStringList());
        // The first byte is not valid UTF-8 and becomes the replacement character, and the zero
        // after it ends the list.
        QTest::newRow("list of no UTF-8") << list << binary << QVariant(QStringList{QChar(0xfffd)});
        // The capital letter keeps the format from counting as a list, so the bytes come through
        // unsplit.
        QTest::newRow("case matters")
            << "Semicolon-separated-list/x" << QByteArray("a;b") << QVariant(QByteArray("a;b"));
        QTest::newRow("text") << "text/plain" << QByteArray("a;b") << QVariant(QByteArray("a;b"));
        QTest::newRow("binary") << "application/octet-stream" << binary << QVariant(binary);
    }

    void convertsEachFormat()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(QVariant, value);
        QMimeData data;
        data.setData(format, bytes);
        const QVariantMap map = convert(&data);
        QCOMPARE(map.keys(), QStringList{format});
        // The type is checked separately, because a comparison of variants may convert one side
        // and let a string pass for bytes.
        QCOMPARE(map[format].userType(), value.userType());
        QCOMPARE(map[format], value);
    }

    void convertsUrlsAndSurvivesBrokenOnes()
    {
        QMimeData data;
        data.setData("text/uri-list", "file:///a%20b.wav\r\nfile:///c.wav\r\n");
        QCOMPARE(convert(&data)["text/uri-list"].value<QList<QUrl>>(),
                 (QList<QUrl>{QUrl::fromLocalFile("/a b.wav"), QUrl::fromLocalFile("/c.wav")}));

        // The bytes form no proper URL list, so only the type of the result is fixed here, not its
        // contents.
        data.setData("text/uri-list", QByteArray("\xff\0://[%\n\n%zz", 12));
        QCOMPARE(convert(&data)["text/uri-list"].userType(), qMetaTypeId<QList<QUrl>>());
        QVERIFY(convert(nullptr).isEmpty());
    }

    void qmlDecidesThroughTheEvent()
    {
        Scene scene;
        QVERIFY(scene.loadText(kZone));
        const QMimeData data;
        scene.eval("respond = event => { event.accepted = false }");
        QVERIFY(!send<QDragEnterEvent>(scene, data)->isAccepted());

        // Accepting the proposed action overrides the copy chosen just before: the action reads 2,
        // a move, like the proposal. The 3 is copy and move together, and the last true shows that
        // repeated reads of mimeData give the same object.
        scene.eval("respond = event => { event.dropAction = Qt.CopyAction; event.acceptProposedAction();"
                   "    result = describe(event) + ' ' + (event.mimeData === event.mimeData) }");
        QVERIFY(send<QDragEnterEvent>(scene, data)->isAccepted());
        QCOMPARE(scene.eval("result").toString(), "true 30 40 2 2 3 true true");

        // Setting accepted leaves the chosen action alone, so the copy stands although Shift
        // proposes a move.
        scene.eval("respond = event => { event.dropAction = Qt.CopyAction; event.accepted = true }");
        QCOMPARE(send<QDragMoveEvent>(scene, data)->dropAction(), Qt::CopyAction);
        const auto drop = send<QDropEvent>(scene, data);
        QVERIFY(drop->isAccepted());
        QCOMPARE(drop->dropAction(), Qt::CopyAction);
    }

    void anEventWithoutADragIsNeutral()
    {
        Scene scene;
        QVERIFY(scene.loadText(kZone));
        // Storing the event in result lets the script reach it after the drag event has gone.
        scene.eval("respond = event => { event.acceptProposedAction(); event.mimeData; result = event }");
        send<QDragEnterEvent>(scene, QMimeData());

        // One event has outlived its drag and the other never had one. Writing to either has no
        // effect, and all its values stay neutral.
        for (const char* event : {"result", "loose"}) {
            const QString script =
                "%1.accepted = true; %1.dropAction = Qt.MoveAction; %1.acceptProposedAction();"
                "describe(%1)";
            QCOMPARE(scene.eval(script.arg(event)).toString(), "false 0 0 0 0 0 false");
        }

        const QPointer<QObject> kept = scene.eval("result").value<QObject*>();
        QVERIFY(kept);
        // The kept event goes with the deferred deletes, even though a QML property still refers
        // to it.
        runDeferredDeletes();
        QVERIFY(!kept);
    }

    void filtersDroppedFiles()
    {
        const QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("takes/old"));
        for (const char* name : {"mix.wav", "notes.txt", "takes/cover.png", "takes/old/first.WAV"})
            QVERIFY(QFile(folder.filePath(name)).open(QIODevice::WriteOnly));
        const auto url = [&](const char* name) { return QUrl::fromLocalFile(folder.filePath(name)); };

        Scene scene;
        QVERIFY(scene.loadText(kZone));
        scene.eval(R"(respond = event => {
            const urls = event.mimeData.toVariant()["text/uri-list"]
            result = [zone.containsFileTypes(urls, [".wav"]), zone.isDirectory(urls[0])].join(" ")
                   + " " + zone.filterFileTypes(urls, [".wav"]).join(" ")
        })");
        const auto offer = [&](const QList<QUrl>& urls) {
            QMimeData data;
            data.setUrls(urls);
            send<QDragEnterEvent>(scene, data);
            // Leaving ends this drag, so that the next offer enters the zone afresh.
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(&scene, &leave);
            return scene.eval("result").toString().remove(folder.path());
        };
        // The trailing space is the separator before an empty list of files.
        QCOMPARE(offer({url("notes.txt")}), "false false ");
        // The folder is searched down to takes/old, and .WAV matches .wav. The results keep the
        // order of the URLs, so the file from the folder comes before mix.wav.
        QCOMPARE(offer({url("takes"), url("notes.txt"), url("mix.wav")}),
                 "true true /takes/old/first.WAV /mix.wav");
    }
};

QTEST_MAIN(TestDropZone)
#include "tst_dropzone.moc"
