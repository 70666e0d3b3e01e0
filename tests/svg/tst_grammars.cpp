/*
 * Feeds attribute text straight to the parsers for number lists, lengths, colours, path data and
 * transform lists, with no drawing around it. Where a table has no column for the input, the row's
 * tag is the input, and the test reads it back through currentDataTag(), so renaming such a row
 * changes what is tested. Paths are compared as text from describe(). Malformed rows matter as
 * much as good ones: they fix how much of a broken value is kept.
 */
#include "Drawing.h"

#include "svg/parser/colors.h"
#include "svg/parser/lengths.h"
#include "svg/parser/numbers.h"
#include "svg/parser/pathData.h"
#include "svg/parser/transformList.h"
#include "svg/ranges.h"

#include <QTest>

using namespace tyxsvg;

/// The small languages inside attribute values.
class tst_Grammars : public QObject
{
    Q_OBJECT

    const QSvgHandler m_handler{QByteArray()};

private slots:
    void numberLists_data()
    {
        using List = QVector<qreal>;
        QTest::addColumn<QString>("text");
        QTest::addColumn<List>("numbers");
        QTest::addColumn<QString>("rest");
        const auto row = [](const char* name, const QString& text, const List& numbers,
                            const QString& rest = {}) { QTest::newRow(name) << text << numbers << rest; };
        row("forms", "1e2 -.5 +3 5. 2.5E-1 1.e+1", {100, -0.5, 3, 5, 0.25, 10});
        // A second point or a sign ends the number before it, so "4.5.5-6" is 4.5, 0.5 and -6. The
        // no-break space separates like any other space.
        row("separators", "\t1,2 ,\u00a03\n4.5.5-6", {1, 2, 3, 4.5, 0.5, -6});
        // One comma may stand between two numbers; the second ends the list and stays in the rest.
        row("two commas", "1,,2", {1}, ",2");
        row("letters", "12abc", {12}, "abc");
        // The 'e' is consumed while looking for an exponent, which is why "m" and not "em" is left
        // over.
        row("em is no exponent", "2em", {2}, "m");
        row("no digits", "- . +", {0, 0, 0});
        row("exact", "123456789 1234567890 0.3 0.12345678901234567",
            {123456789, 1234567890, 0.3, 0.12345678901234567});
        // The exponent 99999999999 does not fit in 32 bits, so it must be capped while it is read.
        // Too large becomes the largest number with its sign, too small becomes 0.
        row("out of range", "1e300 -1e99999999999 1e-999", {kLargestNumber, -kLargestNumber, 0});
        // The 254 zeros and the 7 make 255 characters, the most that one number takes; the 8 then
        // starts a number of its own.
        row("cut at 255", QString(254, '0') + "78", {7, 8});
    }

    void numberLists()
    {
        QFETCH(QString, text);
        QFETCH(QVector<qreal>, numbers);
        TextCursor cursor(text);
        const QVector<qreal> scanned = scanNumberList(cursor);
        QCOMPARE(scanned, numbers);
        QVERIFY(scanned == numbers); // to the last bit
        QTEST(cursor.rest().toString(), "rest");
    }

    // A QStringView has no terminator, so a scanner that ran past the view's end would go on to
    // read 1234.
    void numberEndsWithItsText() { QCOMPARE(stringRefToNumber(QStringView(u"1234").left(2)), 12); }

    void lengths()
    {
        // Absolute units count 90 pixels to the inch, so 8pt is 8 * 1.25 = 10. The units %, pc and
        // em leave the number as it is, as does "IN", since units are matched by case.
        const std::pair<QString, qreal> cases[] = {
            {" 7 ", 7},   {"7px", 7}, {"7%", 7},          {"7pc", 7}, {"8pt", 10}, {"10mm", 35.43307},
            {"2in", 180}, {"2IN", 2}, {"1cm ", 35.43307}, {"2em", 2}, {"wide", 0}};
        for (const auto& [text, pixels] : cases)
            QCOMPARE(parseLengthValue(text, &m_handler).pixels(), pixels);
    }

    void colors_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::newRow("#aBc") << "#aabbcc";
        QTest::newRow(" #102030 ") << "#102030";
        // Nine digits are three to a channel, of which the first two count: 123 456 789 gives 12
        // 45 78.
        QTest::newRow("#123456789") << "#124578";
        QTest::newRow("#aabbccddeeff") << "#aaccee";
        QTest::newRow("rgb(255, 1.9,0)") << "#ff0100";
        // Fractions are cut off, not rounded: 50 % of 255 is 127.5 and gives 0x7f, as 1.9 gives 1
        // in the row above.
        QTest::newRow("rgb( 100%, 50 % ,0%)") << "#fe7f00";
        QTest::newRow("red") << "#ff0000";
        QTest::newRow("indigo") << "#4b0082";
        QTest::newRow("currentColor") << "#000000";
        // An empty expectation means that the text is refused. QColor itself would take the eight
        // digits of "#80ff0000" as alpha and colour; this parser must not.
        for (const char* text :
             {"#abcd", "#80ff0000", "#ggg", "#aabbccddeeff0", "rgb(1,2)", "rgb(1,2,3", "inherit", " "})
            QTest::newRow(text) << "";
    }

    void colors()
    {
        const auto color = parseColorValue(QString(QTest::currentDataTag()), &m_handler);
        QTEST(color ? color->name() : QString(), "expected");
    }

    void pathData_data()
    {
        QTest::addColumn<QString>("outline");
        QTest::newRow(" ") << "";
        QTest::newRow("M 10 10 20 20 30 20") << "M10,10 L20,20 L30,20";
        QTest::newRow("m1 1 2 2h1 1v-3H0V9") << "M1,1 L3,3 L4,3 L5,3 L5,0 L0,0 L0,9";
        // A group that lacks a coordinate is dropped, yet parsing still counts as a success.
        QTest::newRow("M1 1 L 10") << "M1,1";
        // An unknown letter with no number after it is skipped. With a number after it, parsing
        // fails, as pathDataStopsAtAnUnknownCommand() shows.
        QTest::newRow("M1 1 X L 2 2") << "M1,1 L2,2";
        // Numbers directly after z are ignored, and the next relative command starts from the
        // subpath's first point: (1,1) + (1,2) = (2,3).
        QTest::newRow("M1 1h4v4z 1 2l1 2") << "M1,1 L5,1 L5,5 L1,1 M1,1 L2,3";
        QTest::newRow("M0,0 C10 0 10 10 0 10 S-10 0 0 0") << "M0,0 C10,0 10,10 0,10 C-10,10 -10,0 0,0";
        QTest::newRow("M1 1c1 0 2 1 2 2s1 2 2 2 1 1 2 0") << "M1,1 C2,1 3,2 3,3 C3,4 4,5 5,5 C6,5 6,6 7,5";
        // Quadratic curves are stored as cubics whose handles lie two thirds of the way to the
        // control point: (3,3) gives (2,2) and (4,2). The t mirrors (3,3) about (6,0) to (9,-3).
        QTest::newRow("M0 0Q3 3 6 0t6 0") << "M0,0 C2,2 4,2 6,0 C8,-2 10,-2 12,0";
        QTest::newRow("M0 0L3 3T9 0") << "M0,0 L3,3 C3,3 5,2 9,0";
        // S mirrors the handle of a preceding cubic only; after a quadratic curve its first handle
        // is the current point, (6,0).
        QTest::newRow("M0 0q3 3 6 0S9 9 12 0") << "M0,0 C2,2 4,2 6,0 C6,0 9,9 12,0";

        const QString halfCircle = "M0,0 C0,-2.76 2.24,-5 5,-5 C7.76,-5 10,-2.76 10,0";
        QTest::newRow("M0 0A5 5 0 0 1 10 0") << halfCircle;
        // A negative radius loses its sign, and radii too small to span the 10 units are scaled
        // up, here from 1 to 5.
        QTest::newRow("M0 0a-1 1 0 0 1 10 0") << halfCircle;
        QTest::newRow("M0 0A5 5 0 0 0 5 5") << "M0,0 C0,2.76 2.24,5 5,5";
        QTest::newRow("M0 0A5 5 0 1 1 5 5") << halfCircle + " C10,2.76 7.76,5 5,5";
        QTest::newRow("M0 0A10 5 90 0 0 5 10") << "M0,0 C0,5.52 2.24,10 5,10";
        // A zero radius turns the arc into a line to its end point, and the relative l goes on
        // from there: (10,1) + (1,1) = (11,2).
        QTest::newRow("M1 1a0 5 0 0 1 9 0l1 1") << "M1,1 L10,1 L11,2";
        QTest::newRow("M10 20H40A0 10 0 0 1 60 40V80") << "M10,20 L40,20 L60,40 L60,80";
        QTest::newRow("M10 50A0 0 0 0 1 90 50") << "M10,50 L90,50";
        QTest::newRow("M1 1A0 5 0 0 1 1 1") << "M1,1";
        QTest::newRow("M1 1A5 5 0 1 1 1 1") << "M1,1";
        QTest::newRow("M1 1A1e-300 1e999 1e999 1e999 -1e999 5 5") << "M1,1";
    }

    void pathData()
    {
        QPainterPath path;
        QVERIFY(parsePathData(QString(QTest::currentDataTag()), path));
        QTEST(describe(path), "outline");
    }

    // An arc's flags may be written without a separator after them, so "100 14" is the flags 1 and
    // 0 and the point (0,14). Comparing with the spaced spelling avoids writing out the curves.
    void arcFlags_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("spaced"); // the same outline with every value on its own
        QTest::newRow("a disc") << "M8 1a7 7 0 100 14A7 7 0 008 1z"
                                << "M8 1a7 7 0 1 0 0 14A7 7 0 0 0 8 1z";
        QTest::newRow("point after") << "M0 0a.5.5 0 01.5.5"
                                     << "M0 0a.5 .5 0 0 1 .5 .5";
        QTest::newRow("sign after") << "M0 0A5 5 0 01-10 0"
                                    << "M0 0A5 5 0 0 1 -10 0";
        QTest::newRow("second group") << "M0 0A5 5 0 0110 0 5 5 0 1020 0"
                                      << "M0 0A5 5 0 0 1 10 0 5 5 0 1 0 20 0";
        QTest::newRow("joined to a sweep") << "M0 0A5 5 0 0 110 0"
                                           << "M0 0A5 5 0 0 1 10 0";
        // A flag may also be an ordinary number, so a leading 0 or 1 cannot be split off without a
        // look at what follows.
        QTest::newRow("longer numbers") << "M0 0A5 5 0 0.0 1.000 10 0"
                                        << "M0 0A5 5 0 0 1 10 0";
        QTest::newRow("exponent") << "M0 0A5 5 0 1e0 1 5 5"
                                  << "M0 0A5 5 0 1 1 5 5";
        QTest::newRow("a flag short") << "M0 0A5 5 0 1"
                                      << "M0 0";
    }

    void arcFlags()
    {
        QFETCH(QString, data);
        QFETCH(QString, spaced);
        QPainterPath path;
        QPainterPath spacedPath;
        QVERIFY(parsePathData(data, path));
        QVERIFY(parsePathData(spaced, spacedPath));
        QCOMPARE(describe(path), describe(spacedPath));
    }

    // What was drawn before the failure stays in the path, so a caller may still use it when the
    // result is false.
    void pathDataStopsAtAnUnknownCommand()
    {
        QPainterPath path;
        QVERIFY(!parsePathData(u"M0 0 H2 X 5 L1 1", path));
        QCOMPARE(describe(path), "M0,0 L2,0");
    }

    void transformLists_data()
    {
        QTest::addColumn<QPointF>("mapped"); // where (1, 2) goes
        QTest::newRow("") << QPointF(1, 2);
        // The last transform listed acts on the point first: (1,2) is scaled to (2,4), then moved
        // to (12,24).
        QTest::newRow("translate(10,20) scale(2)") << QPointF(12, 24);
        QTest::newRow(" scale (2 3),translate( 10 )") << QPointF(22, 6);
        QTest::newRow("rotate(90 5 5)") << QPointF(8, 1);
        QTest::newRow("rotate(90)matrix(1 2 3 4 5 6)") << QPointF(-16, 12);
        QTest::newRow("skewX(45)") << QPointF(3, 2);
        QTest::newRow("skewY(45)") << QPointF(1, 3);
        // The list ends at the first faulty entry and keeps those before it. Only translate(5)
        // takes effect, even where a valid scale(2) follows.
        for (const char* text : {"translate(5) foo(1) scale(2)", "translate(5) matrix(1 0 0 1 5) scale(2)",
                                 "translate(5) rotate(1 2)", "translate(5) scale(2", "translate(5) Scale(2)"})
            QTest::newRow(text) << QPointF(6, 2);
        // Together the factors would make 1e60; the expected point is that of a single
        // scale(1e30).
        QTest::newRow("scale(1e30) scale(1e30)") << QPointF(1e30, 2e30);
    }

    void transformLists()
    {
        QTEST(parseTransformList(QString(QTest::currentDataTag())).map(QPointF(1, 2)), "mapped");
    }
};

QTEST_MAIN(tst_Grammars)
#include "tst_grammars.moc"
