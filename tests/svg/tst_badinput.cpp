#include "Drawing.h"
#include "WarningLog.h"
#include "exercise.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <sys/stat.h>

using namespace tyxsvg;

namespace {

const QString kSquare = "<rect id='0' width='10' height='10'/>";
const QString kSquareAt = "<rect x='20' y='30' width='10' height='10'/>";
const QRect kSquareInk(20, 30, 10, 10);
const QString kMark = "<text x='50' y='80' font-size='20'>H</text>";

QString times(int count, const QString& text)
{
    return text.repeated(count);
}

QString nested(int levels, const QString& inside)
{
    return times(levels, "<g>") + inside + times(levels, "</g>");
}

/// Groups 1 to `count`, each of which shows the one before it `uses` times.
QString links(int count, int uses)
{
    QString groups;
    for (int i = 1; i <= count; ++i)
        groups += QString("<g id='%1'>%2</g>").arg(i).arg(times(uses, "<use href='#%1'/>").arg(i - 1));
    return groups;
}

QByteArray uniqueAttributes(int count)
{
    QByteArray attributes;
    for (int i = 0; i < count; ++i)
        attributes += " a" + QByteArray::number(i) + "=''";
    return attributes;
}

/// Why a file of these contents does not load; empty if it does.
QString refusal(const QByteArray& contents)
{
    QTemporaryFile file;
    if (!file.open() || file.write(contents) != contents.size())
        qFatal("Cannot write a file");
    file.close();

    const WarningLog log;
    const std::unique_ptr<QSvgTinyDocument> document(QSvgTinyDocument::load(file.fileName()));
    static const QRegularExpression reason("because: (.*) \\(line \\d+\\)$");
    return document ? QString() : reason.match(log.messages().value(0)).captured(1);
}

} // namespace

/// Files that are out to crash the reader, hang it, or fill the memory.
class tst_BadInput : public QObject
{
    Q_OBJECT

private slots:
    void limits_data()
    {
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QString>("reason");
        const auto row = [](const char* name, const QString& elements, const char* reason = "") {
            QTest::newRow(name) << elements << reason;
        };
        const char* tooDeep = "The drawing is nested more than 1024 levels deep, counting links.";
        const char* tooMany = "The drawing has more than 1000000 nodes, counting links.";
        const QString million =
            "<g id='0'>" + times(997, "<g/>") + "</g><g/>" + times(1000, "<use href='#0'/>");

        row("deepest", nested(1022, kSquare));
        row("too deep", nested(1023, kSquare), tooDeep);
        row("deepest link", kSquare + links(1, 1) + nested(1019, "<use href='#1'/>"));
        row("link too deep", kSquare + links(1, 1) + nested(1020, "<use href='#1'/>"), tooDeep);
        row("chain of links", kSquare + links(600, 1), tooDeep);
        row("documents", times(16, "<svg>") + times(16, "</svg>"),
            "The drawing has more than 16 svg elements inside one another.");
        row("deep without nodes", times(50000, "<x>") + times(50000, "</x>"));
        row("most nodes", million);
        row("too many nodes", million + "<g/>", tooMany);
        row("doubling", kSquare + links(64, 2), tooMany);
        row("doubling a long path", "<path id='0' d='" + times(2000, "h1v1") + "'/>" + links(16, 2),
            "The drawing has more than 64000000 characters, counting links.");
        row("copied stops",
            "<linearGradient id='g'>" + times(50, "<stop/>") + "</linearGradient>" +
                times(20000, "<linearGradient xlink:href='#g'><stop/></linearGradient>"),
            tooMany);

        const char* tooLong = "The drawing has too many nodes for so long a gradient or inherited value.";
        const QString dashes = " stroke-dasharray='" + times(5000, "1 ") + "'";
        row("longest word", "<textArea width='1' font-size='100'>" + times(99999, "a") + "</textArea>");
        row("intricate font",
            "<font id='f'><glyph d='" + times(5000, "h1v1") + "'/></font><text font-family='f'>" +
                times(5000, "a") + "</text>",
            "The drawing has too much text for so intricate a font.");
        row("shared stops",
            "<linearGradient id='g'>" + times(5000, "<stop/>") +
                "</linearGradient><rect id='0' fill='url(#g)'/>" + links(12, 2),
            tooLong);
        row("inherited link", "<g fill='url(#" + times(10000, "a") + ")'>" + times(10000, "<g/>") + "</g>",
            tooLong);
        row("inherited dashes", "<g" + dashes + ">" + kSquare + links(12, 2) + "</g>", tooLong);
        row("dashes of one shape", "<path" + dashes + "/>" + kSquare + links(12, 2));
    }

    void limits()
    {
        QFETCH(QString, elements);
        QFETCH(QString, reason);
        if (reason.isEmpty()) {
            QVERIFY(exercise("<svg>" + elements.toUtf8() + "</svg>"));
        } else {
            QXmlStreamReader reader(Drawing::file(elements));
            QVERIFY(!QSvgTinyDocument::load(&reader));
            QCOMPARE(reader.errorString(), reason);
        }
    }

    void textBeyondOneDrawIsLeftOut_data()
    {
        QTest::addColumn<QString>("elements"); // out of sight, before a mark
        QTest::addColumn<bool>("markDrawn");
        const auto line = [](int letters) { // a run counts as a letter too
            return "<text y='-50'>" + times(letters - 1, "a") + "</text>";
        };
        const QString used = "<defs><text id='t' y='-50'>" + times(9998, "a") + "</text></defs>";

        QTest::newRow("within") << line(99998) << true; // and the mark's 2
        QTest::newRow("beyond") << line(99999) << false;
        QTest::newRow("links within") << used + times(10, "<use href='#t'/>") << true;
        QTest::newRow("links beyond") << used + times(11, "<use href='#t'/>") << false;
        QTest::newRow("labels") << times(9200, "<text y='-50'>hello world</text>") << false;
        QTest::newRow("nested svg") << line(99999) + "<svg>" + kMark + "</svg>" << false;
        QTest::newRow("long inherited value")
            << "<g font-family='" + times(500, "f") + "'>" + line(150000) + "</g>" << false;
    }

    void textBeyondOneDrawIsLeftOut()
    {
        QFETCH(QString, elements);
        QFETCH(bool, markDrawn);
        const Drawing drawing(kSquareAt + elements + kMark);
        const QStringList warnings =
            markDrawn ? QStringList()
                      : QStringList{"Text beyond the first 100000 letters is left out of this draw."};
        for (int draw = 1; draw <= 2; ++draw) {
            const WarningLog log;
            const QRect ink = drawing.ink();
            QCOMPARE(log.messages(), warnings);
            QVERIFY(ink.contains(kSquareInk));
            QCOMPARE(ink != kSquareInk, markDrawn);
        }
    }

    void elementsWithAFloodOfAttributesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const QByteArray tooMany = "An element on line 2 has more than 1000 attributes.";
        const auto inRect = [](const QByteArray& attributes) {
            return "<svg>\n<rect " + attributes + "/>\n</svg>";
        };
        QTest::newRow("most") << inRect(uniqueAttributes(1000)) << QString();
        QTest::newRow("too many") << inRect(uniqueAttributes(1001)) << QString(tooMany);
        QTest::newRow("a value holding >")
            << inRect("class='>' " + uniqueAttributes(1000)) << QString(tooMany);

        // What looks like the start of a tag here is none, and the text after it is no attributes either.
        const auto beforeText = [](const QByteArray& prolog, const QByteArray& elements) {
            return prolog + "<svg>" + elements + "<text>" + uniqueAttributes(1001) + "</text></svg>";
        };
        QTest::newRow("comment") << beforeText({}, "<!-- <g ' -->") << QString();
        QTest::newRow("instruction") << beforeText({}, "<?note <g ' ?>") << QString();
        QTest::newRow("character data") << beforeText({}, "<text><![CDATA[<g ']]></text>") << QString();
        QTest::newRow("quote in a value") << beforeText({}, "<g class=\"'\"/>") << QString();
        QTest::newRow("DTD") << beforeText("<!DOCTYPE svg [<!-- ' --><?note ' ?><!ENTITY e \"]> <g '\">]>",
                                           {})
                             << QString();
    }

    void elementsWithAFloodOfAttributesAreRefused()
    {
        QFETCH(QByteArray, file);
        QTEST(refusal(file), "reason");
    }

    void entitiesThatStandForTooMuchAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const auto row = [](const char* name, const QByteArray& declarations, const QByteArray& svg,
                            const char* reason = "") {
            QTest::newRow(name) << "<!DOCTYPE svg [" + declarations + "]>" + svg << QString(reason);
        };
        const char* tooLong = "An XML entity stands for more than 4096 characters.";
        const auto entity = [](const QByteArray& name, const QByteArray& value) {
            return "<!ENTITY " + name + " '" + value + "'>";
        };
        // Each stands for ten of the one before: a3 for 10,000 characters.
        QByteArray tenThousand = entity("a0", "0123456789");
        for (int i = 1; i <= 3; ++i) {
            const QByteArray reference = "&a" + QByteArray::number(i - 1) + ";";
            tenThousand += entity("a" + QByteArray::number(i), reference.repeated(10));
        }
        const QByteArray thousand = tenThousand.left(tenThousand.lastIndexOf("<!ENTITY"));
        const auto references = [](const QByteArray& reference, int count) {
            return "<svg class='" + reference.repeated(count) + "'/>";
        };

        row("within", thousand, "<svg class='&a2;'>&a2;</svg>");
        row("beyond, in an attribute", tenThousand, "<svg class='&a3;'/>", tooLong);
        row("beyond, in text", tenThousand, "<svg>&a3;</svg>", tooLong);
        row("beyond, in a default of the DTD", tenThousand + "<!ATTLIST svg class CDATA '&a3;'>", "<svg/>",
            tooLong);
        row("through character references",
            entity("a", QByteArray(3000, 'x')) + entity("b", "&#38;a;&#38;a;"), "<svg class='&b;'/>",
            tooLong);
        row("referring to itself", entity("a", "&b;") + entity("b", "&a;"), "<svg class='&a;'/>", tooLong);
        row("external", "<!ENTITY a SYSTEM 'a.xml'>", "<svg/>");
        row("parameter entity", "<!ENTITY % p '<!ENTITY e \"e\">'> %p;", "<svg class='&e;'/>",
            "The DTD declares a parameter entity.");
        row("short, referred to often", entity("e", QByteArray(40, 'a')), references("&e;&amp;", 10000));
        row("long, referred to often", entity("e", QByteArray(4000, 'a')), references("&e;&amp;", 10000),
            "An XML entity stands for more than 800 characters.");

        const QString beyond = "<!DOCTYPE svg [" + tenThousand + "]><svg class='&a3;'/>";
        QTest::newRow("in UTF-16") << QTextCodec::codecForName("UTF-16")->fromUnicode(beyond)
                                   << QString(tooLong);
    }

    void entitiesThatStandForTooMuchAreRefused()
    {
        QFETCH(QByteArray, file);
        QTEST(refusal(file), "reason");
    }

    void absurdElementsLeaveTheRestAlone_data()
    {
        QTest::addColumn<QString>("elements");
        QTest::newRow("size") << "<circle r='1e999' stroke='red' stroke-width='1e999'/><rect width='1e99in' "
                                 "height='9' rx='1e99'/>";
        QTest::newRow("transform") << times(12, "<g transform='scale(1e38)'>") +
                                          "<path d='M1 1Q2 3 4 1'/><text>a</text>" + times(12, "</g>");
        QTest::newRow("offset") << "<defs>" + kSquare + "</defs><use href='#0' x='1e30' y='-1e999'/>";
        QTest::newRow("text") << "<text x='1e20' font-size='1e-99'>a<tspan font-size='1e99'>b</tspan></text>"
                                 "<textArea y='-1e99' width='-1e99' height='1e99'>a</textArea>";
        QTest::newRow("glyph") << "<font id='f'><font-face units-per-em='-1e-300'/><glyph d='h9v9'/></font>"
                                  "<text font-family='f' stroke='red'>a</text>";
    }

    void absurdElementsLeaveTheRestAlone()
    {
        QFETCH(QString, elements);
        elements += "<rect x='20' y='30' width='10' height='10'/>";
        QCOMPARE(Drawing(elements).ink(), QRect(20, 30, 10, 10));
        QVERIFY(exercise("<svg>" + elements.toUtf8() + "</svg>"));
    }

    void unusableDashesAreSolid()
    {
        const QString line = "<path d='M0 50H100' stroke='red' stroke-width='4' stroke-dasharray='%1'/>";
        const QImage solid = Drawing(line.arg("none")).picture();
        for (const char* dashes : {"1e-9", "0", "5 -5", "1 1e999"})
            QCOMPARE(Drawing(line.arg(dashes)).picture(), solid);

        const QImage dashed = Drawing(line.arg("8")).picture();
        QVERIFY(dashed != solid);
        QCOMPARE(Drawing(line.arg("8' stroke-dashoffset='1e30")).picture(), dashed);
    }

    void dashesOfOneDrawAreBounded_data()
    {
        QTest::addColumn<QString>("costly"); // 80,000 dashes, out of sight
        const QString pen = " stroke='red' stroke-dasharray='0.005' ";
        const QString line = "<path" + pen + "d='M0 -500h800'/>";
        const QString font = "<font><font-face font-family='f' units-per-em='100'/>"
                             "<glyph unicode='l' d='M0 0h800'/></font>";

        QTest::newRow("shape") << line;
        QTest::newRow("nested svg") << "<svg viewBox='0 0 100 100'>" + line + "</svg>";
        QTest::newRow("text") << "<text" + pen + "y='-500' font-size='100'>l</text>";
        QTest::newRow("SVG font") << font + "<text" + pen +
                                         "y='-500' font-size='100' font-family='f'>l</text>";
    }

    void dashesOfOneDrawAreBounded()
    {
        QFETCH(QString, costly);
        const QString line =
            "<path d='M0 50H100 M0 -500h8e5' stroke='red' stroke-width='4' stroke-dasharray='%1'/>";
        const QImage solid = Drawing(line.arg("none")).picture();
        const QImage dashed = Drawing(line.arg("5")).picture();
        QVERIFY(dashed != solid);

        const auto lineAfter = [&](int uses) {
            return Drawing("<defs><g id='0'>" + costly + "</g></defs>" + times(uses, "<use href='#0'/>") +
                           line.arg("5"));
        };
        QCOMPARE(lineAfter(13).picture(), solid);

        const Drawing within = lineAfter(11);
        QCOMPARE(within.picture(), dashed);
        QCOMPARE(within.picture(), dashed); // each draw starts afresh
    }

    void imagesThatWouldBlockOrFillTheMemory()
    {
        const QTemporaryDir folder;
        QCOMPARE(mkfifo(qPrintable(folder.filePath("pipe")), 0600), 0);
        QImage large(5000, 5000, QImage::Format_Mono);
        large.fill(0);
        QVERIFY(large.save(folder.filePath("large.pbm")));

        QString elements;
        for (const char* name : {"pipe", "large.pbm", "large.pbm"})
            elements += "<image xlink:href='" + folder.filePath(name) + "'/>";
        for (const char* name : {"pipe", "large.pbm"})
            QTest::ignoreMessage(QtDebugMsg,
                                 QRegularExpression(QString("^couldn't create image from .*") + name));
        QCOMPARE(Drawing(elements)->children().size(), 1);
    }

    /// The fuzzer's seeds, and what it has found.
    void corpus_data()
    {
        QTest::addColumn<QString>("fileName");
        const QFileInfoList files = QDir(TEST_DATA_DIR "/corpus").entryInfoList(QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QFileInfo& file : files)
            QTest::newRow(qPrintable(file.fileName())) << file.filePath();
    }

    void corpus()
    {
        QFETCH(QString, fileName);
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(exercise(file.readAll()));
    }
};

QTEST_MAIN(tst_BadInput)
#include "tst_badinput.moc"
