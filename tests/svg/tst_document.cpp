/*
 * Parses short SVG texts and compares what comes of them, as a tree string, error line, size,
 * bounds or painted pixels, with literal values. The slots ending in _data supply rows to the slot
 * of the same name, and treeBelow turns a loaded tree into text for them. An expected message has
 * to be registered before the call that logs it, and QTest fails the test if it never comes.
 */
#include "Drawing.h"
#include "WarningLog.h"

#include "svg/model/QSvgText.h"

#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>
#include <QXmlStreamReader>

using namespace tyxsvg;
using Document = std::unique_ptr<QSvgTinyDocument>;

namespace {

/// The node types by number, with children and runs in brackets: "1(13 14('a' / 'b'))".
QString treeBelow(const QSvgNode* node)
{
    // Recurses depth first. The node passed in is not printed itself, so a document yields just
    // its children, and an empty result means no children or runs.
    QStringList parts;
    if (node->isText()) {
        // A null run is a line break and prints as a slash; anything else is quoted.
        for (const auto& run : static_cast<const QSvgText*>(node)->runs())
            parts << (run ? '\'' + run->text() + '\'' : "/");
    } else if (node->isStructure()) {
        for (const QSvgNode* child : static_cast<const QSvgStructureNode*>(node)->children()) {
            const QString below = treeBelow(child);
            parts << QString::number(child->type()) + (below.isEmpty() ? "" : '(' + below + ')');
        }
    }
    return parts.join(' ');
}

} // namespace

/// Loading, the tree that comes of it, and what a document can be asked.
class tst_Document : public QObject
{
    Q_OBJECT

private slots:
    void tree_data()
    {
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QString>("warning");
        // An empty warning marks a row that expects no message.
        const auto row = [](const char* name, const char* elements, const char* tree,
                            const char* warning = "") { QTest::newRow(name) << elements << tree << warning; };
        const char* wrongParent =
            "Could not add child element to parent element because the types are incorrect.";

        // The use element comes after the path it links to, since links are resolved while
        // reading. Text nodes without runs print as bare numbers, hence 14 and 15.
        row("kinds",
            "<g><defs><svg/></defs><switch/></g><circle/><ellipse/><line/><path id='p'/><polygon/>"
            "<polyline/><rect/><text/><textArea/><use href='#p'/>",
            "1(2(0) 3) 6 7 9 10 11 12 13 14 15 17");
        row("no nodes", "<video/><animation/><style>g{}</style><stop/><glyph/><Rect/><?pi x?>", "");
        // Neither element gets a node of its own; the children attach to the node outside it.
        row("wrappers", "<odd><rect/></odd><a><line/></a>", "13 9");
        // Adjacent text from tspan and a joins into one run, 'bc', while the text of an unknown
        // element is dropped.
        row("runs", "<textArea>a<tspan>b<a>c</a></tspan><odd>x</odd><tbreak/><a>d</a></textArea>",
            "15('a' 'bc' / 'd')");
        // A refused child does not end the load: the rect after the path still arrives.
        row("in a shape", "<path><circle/></path><rect/>", "10 13", wrongParent);
        // The group is refused, yet the text inside it still reaches the text node.
        row("group in text", "<text><g><tspan>a</tspan></g></text>", "14('a')", wrongParent);
        row("shape in text", "<text>Hi<rect/></text>", "14('Hi')",
            "'text' or 'textArea' element contains invalid element type.");
        row("break in text", "<text>a<tbreak/></text>", "14('a')", "Problem parsing tbreak");
        row("stop in font", "<font><stop/></font>", "", "Problem parsing stop");
        row("glyph in gradient", "<linearGradient><stop/><glyph/></linearGradient><glyph/>", "",
            "Problem parsing glyph");
        row("no colour", "<solidColor solid-color='dull'/>", "", "Could not parse node: solidColor");
        // The target is not known yet when the use is read, so no use node is made and the rect
        // stands alone.
        row("forward use", "<use xlink:href='#r'/><rect id='r'/>", "13", "link r hasn't been detected!");
        // An element still being read cannot be linked to, which leaves the two groups without a
        // use node.
        row("use of an ancestor", "<g id='g'><g><use xlink:href='#g'/></g></g>", "1(1)",
            "link g hasn't been detected!");
        // The outer quotes and the backslashes belong to the message: QDebug quotes and escapes a
        // QString streamed to it.
        row("xml:space", "<g xml:space='wide'/>", "1",
            "\"\\\"wide\\\" is an invalid value for attribute xml:space. "
            "Valid values are \\\"preserve\\\" and \\\"default\\\".\"");
    }

    void tree()
    {
        QFETCH(QString, elements);
        QFETCH(QString, warning);
        // Registering an empty text would make the test wait for a message that never comes.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        const Drawing drawing(elements);
        QTEST(treeBelow(drawing->document()), "tree");
    }

    void refusedFiles_data()
    {
        // The line is where reading fails, counted from 1. In "broken late" two line breaks
        // precede the mismatched end tag, giving 3, and the rect already read does not save the
        // document.
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("line");
        QTest::newRow("empty") << QByteArray() << 1;
        QTest::newRow("other root") << QByteArray("\n<html><svg/></html>") << 2;
        QTest::newRow("broken late") << QByteArray("<svg><g><rect fill='red'/>\n\n</svg>") << 3;
        QTest::newRow("cut short") << QByteArray("<svg><rect/>") << 1;
        QTest::newRow("compressed") << QByteArray("\x1f\x8b\x08\x08") << 1;
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, line);
        QVERIFY(!QSvgTinyDocument::load(contents));

        QTemporaryFile file;
        // The flush matters because load opens the file by name and would otherwise miss bytes
        // still in this object's buffer.
        QVERIFY(file.open() && file.write(contents) == contents.size() && file.flush());
        const QString pattern = "^Cannot read file '%1', because: .* [(]line %2[)]$";
        // Registered after the load from bytes, so the load by name has to log it. The path is
        // escaped because it may hold characters special to a regular expression.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(pattern.arg(QRegularExpression::escape(file.fileName())).arg(line)));
        QVERIFY(!QSvgTinyDocument::load(file.fileName()));
    }

    void missingFile()
    {
        QTest::ignoreMessage(QtWarningMsg, "Cannot open file 'gone.svg', because: No such file or directory");
        // The explicit QString picks the overload that takes a file name; a QByteArray is parsed
        // as contents.
        QVERIFY(!QSvgTinyDocument::load(QString("gone.svg")));
    }

    void readerIsLeftAfterTheDrawing()
    {
        QXmlStreamReader reader("<page><svg><rect/></svg><next/></page>");
        QVERIFY(reader.readNextStartElement());
        // The reader stands on the start of page here. Loading skips ahead to the svg element and
        // stops at its end, so the caller can read on.
        const Document document(QSvgTinyDocument::load(&reader));
        QVERIFY(document);
        QCOMPARE(treeBelow(document.get()), "13");
        QVERIFY(reader.readNextStartElement());
        QCOMPARE(reader.name().toString(), "next");
        QVERIFY(!QSvgTinyDocument::load(&reader)); // only end tags are left
    }

    void sizeAndViewBox_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("viewBox");
        // Union of the two rects below: (10, 20) to (15, 25), and (35, 55) to (40, 60) after the
        // translation. Both count although one has display none and the other sits in defs.
        const QRectF contents(10, 20, 30, 40);
        // Each row's name is also the attribute text of the svg element. The size drops the
        // fraction, the view box keeps it.
        QTest::newRow("width='200' height='100.5'") << QSize(200, 100) << QRectF(0, 0, 200, 100.5);
        QTest::newRow("width='1in' height='50%'") << QSize(90, 50) << QRectF(0, 0, 90, 50);
        // Points scale the view box but not the size: 100 * 1.25 = 125 and 50 * 1.25 = 62.5.
        QTest::newRow("width='100pt' height='50pt'") << QSize(100, 50) << QRectF(0, 0, 125, 62.5);
        QTest::newRow("width='9' viewBox=' -1,2 , 3in&#9;4 '") << QSize(9, -1) << QRectF(-1, 2, 3, 4);
        // Three numbers make no view box, so it falls back to the width and height.
        QTest::newRow("width='20' height='20' viewBox='1 2 3'") << QSize(20, 20) << QRectF(0, 0, 20, 20);
        QTest::newRow("width='1e99'") << QSize(1000000000, -1) << contents;
        QTest::newRow("") << QSize(-1, -1) << contents;
    }

    void sizeAndViewBox()
    {
        const Document document(QSvgTinyDocument::load(
            "<svg " + QByteArray(QTest::currentDataTag()) +
            "><rect x='10' y='20' width='5' height='5' display='none'/>"
            "<defs transform='translate(35 55)'><rect width='5' height='5'/></defs></svg>"));
        QTEST(QSize(document->width(), document->height()), "size");
        QTEST(document->viewBox(), "viewBox");
    }

    void namesAndSiblings()
    {
        const Drawing drawing(
            "<rect id='twice'/><line xml:id='line' class='c' requiredFonts='a,, b'/><g id='twice'/>");
        const QList<QSvgNode*> children = drawing->children();
        // With a duplicate id the later element wins.
        QCOMPARE(drawing->scopeNode("twice"), children[2]);
        QCOMPARE(drawing->scopeNode("line"), children[1]);
        QCOMPARE(children[1]->nodeId(), "line");
        QCOMPARE(children[1]->xmlClass(), "c");
        QCOMPARE(children[1]->requiredFonts(), QStringList({"a", " b"}));
        QVERIFY(!drawing->elementExists("c"));

        QCOMPARE(drawing->previousSiblingNode(children[0]), nullptr);
        QCOMPARE(drawing->previousSiblingNode(children[1]), children[0]);
        // A node that is not among the children gives the last child, not null.
        QCOMPARE(drawing->previousSiblingNode(drawing->document()), children[2]);

        // A group without a document above it finds no names, not even that of its own child.
        QSvgG orphan(nullptr);
        orphan.addChild(new QSvgG(&orphan), "child");
        QCOMPARE(orphan.scopeNode("child"), nullptr);
        QCOMPARE(orphan.styleProperty("#child"), nullptr);
    }

    void visibilityAndDisplay()
    {
        const Drawing drawing("<g id='outer' visibility='hidden' display=' table-row '>"
                              "<g id='inner' display='odd'><g id='n' visibility='inherit'/></g></g>"
                              "<g id='woken' visibility='collapse'><g visibility='visible'/></g>");
        // Blanks around the value are ignored, and an unknown value gives 1.
        QCOMPARE(int(drawing.node("outer")->displayMode()), 11);
        QCOMPARE(int(drawing.node("inner")->displayMode()), 1);
        QVERIFY(drawing.node("woken")->isVisible());
        QVERIFY(!drawing.node()->isVisible());

        // Showing a node also shows the groups above it; hiding it leaves them as they are.
        drawing.node()->setVisible(true);
        QVERIFY(drawing.node("outer")->isVisible());
        drawing.node()->setVisible(false);
        QVERIFY(drawing.node("inner")->isVisible());
    }

    void singleElements()
    {
        const Drawing drawing(
            "<g transform='translate(50)' fill='red' stroke='blue' stroke-width='2'>"
            "<g transform='scale(3)'><rect id='n' width='8' height='8' transform='translate(1 2)'/>"
            "</g></g><rect width='100' height='100'/>");
        // The stroke widens 0..8 to -1..9, and the element's own translation moves that to 0..10
        // and 1..11. Transforms of the parents are left out; matrixForElement returns those
        // instead, without the element's own. An unknown id gives the bounds of the whole drawing.
        QCOMPARE(drawing->boundsOnElement("n"), QRectF(0, 1, 10, 10));
        QCOMPARE(drawing->boundsOnElement("nobody"), QRectF(0, 0, 100, 100));
        QCOMPARE(drawing->matrixForElement("n"), QMatrix(3, 0, 0, 3, 50, 0));

        QImage image = Drawing::blank();
        QPainter painter(&image);
        // One message for matrixForElement and one for draw.
        for (int i = 0; i < 2; ++i)
            QTest::ignoreMessage(QtDebugMsg, "Couldn't find node nobody. Skipping rendering.");
        QVERIFY(drawing->matrixForElement("nobody").isIdentity());
        drawing->draw(&painter, "nobody");
        drawing->draw(&painter, "n", QRectF(10, 20, 50, 30));
        QCOMPARE(inkOf(image), QRect(10, 20, 50, 30));
        // The 10 by 10 bounds are stretched to 50 by 30, so the stroke of 2 is 10 pixels wide at
        // the left and x = 12 lies in it. Both colours are inherited from the outer group.
        QCOMPARE(image.pixelColor(12, 35), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(35, 35), QColor(Qt::red));
    }

    void viewBoxIsStretchedOverTheTarget()
    {
        const Document document(QSvgTinyDocument::load(
            QByteArray("<svg viewBox='10 10 10 20'><rect x='15' y='10' width='5' height='10'/></svg>")));
        QImage image = Drawing::blank();
        QPainter painter(&image);
        painter.setBrush(Qt::green);
        document->draw(&painter, QRectF(20, 60, 40, 20));
        // The scale is 40 / 10 = 4 across and 20 / 20 = 1 down, so the rect starts at 20 + 5 * 4 =
        // 40 and is 20 wide. Proportions are not kept.
        QCOMPARE(inkOf(image), QRect(40, 60, 20, 10));
        // The fill is SVG's default black, not the painter's green brush, which has to be back in
        // place after drawing.
        QCOMPARE(image.pixelColor(50, 65), QColor(Qt::black));
        QCOMPARE(painter.brush(), QBrush(Qt::green));
        QVERIFY(painter.worldTransform().isIdentity());

        // The target comes first, then the source. A source of zero height cannot be divided by,
        // so that scale stays 1 and y moves by 50 - 5 = 45. The painter keeps this transform.
        document->mapSourceToTarget(&painter, QRectF(0, 50, 20, 20), QRectF(0, 5, 10, 0));
        QCOMPARE(painter.worldTransform(), QTransform(2, 0, 0, 1, 0, 45));
    }

    void aWarningLogPassesOnWhatItDoesNotTake()
    {
        // This is met only if the log hands the critical message on to the handler that was there
        // before it.
        QTest::ignoreMessage(QtCriticalMsg, "out of paper");
        const WarningLog log;
        qWarning("a bad value");
        qCritical("out of paper");
        QCOMPARE(log.messages(), QStringList{"a bad value"});
    }
};

// Fonts and text need a GUI application, which this macro sets up.
QTEST_MAIN(tst_Document)
#include "tst_document.moc"
