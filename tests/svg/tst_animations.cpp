/*
 * Checks the values that colour and transform animations give at known moments, and the clock that
 * drives them. The data rows put the moment into a negative begin and resolve the node's style
 * without drawing, so the clock stays at 0 and results are exact. The tests of the clock draw,
 * which sets it going, and so compare in ways that a little passing time does not upset.
 */
#include "Drawing.h"

#include "svg/style/animations.h"

#include <QTest>

using namespace tyxsvg;

/// A clock that has not been started stands at 0, so a negative begin shows an exact moment of an animation.
class tst_Animations : public QObject
{
    Q_OBJECT

private slots:
    void colors_data()
    {
        QTest::addColumn<QColor>("color");
        // Halfway to 101 is 50.5, of which 50 is expected: the channel is cut, not rounded.
        const QColor own(Qt::white), first(0, 0, 0), half(100, 0, 50), last(200, 0, 101);
        QTest::newRow("dur='2s'") << first;
        QTest::newRow("begin='1s' dur='2s'") << own;
        QTest::newRow("begin='-1' dur='2'") << half;
        // Half only if a bare number counts as milliseconds: 500 of 1000.
        QTest::newRow("begin='-500ms' dur='1000'") << half;
        QTest::newRow("begin=' -1s ' dur=' 2000ms '") << half;
        QTest::newRow("begin='-2s' dur='2s'") << last;
        QTest::newRow("begin='-9s' dur='2s'") << last;
        // 9 s are four and a half rounds of 2 s, so the fifth is at its middle.
        QTest::newRow("begin='-9s' dur='2s' repeatCount='indefinite'") << half;
        // Stops after two and a half rounds and keeps the colour reached there.
        QTest::newRow("begin='-9s' dur='1s' repeatCount='2.5'") << half;
        // Three values make two steps: 3 s of 4 are 0.75 of the way, or 1.5 steps, halfway from
        // black to the last. The values win over from and to.
        QTest::newRow("begin='-3s' dur='4s' values='blue;black;rgb(200,0,101)'") << half;
        // At the middle stands the empty value, which counts as black.
        QTest::newRow("begin='-1s' dur='2s' values='blue;;blue'") << QColor(Qt::black);
        QTest::newRow("begin='-1s'") << first;
        QTest::newRow("begin='-7s' dur='-2s'") << first;
        // A negative count repeats without end, as the row with "indefinite" does.
        QTest::newRow("begin='-9s' dur='2s' repeatCount='-3'") << half;
        QTest::newRow("begin='-1e999' dur='1e999' repeatCount='1e999'") << last;
    }

    void colors()
    {
        // The name of the data row is itself the attributes under test. It fills %1, which leaves
        // %2 for the property.
        const QString animation = QString("<g id='n' fill='white' stroke='white'><animateColor from='black' "
                                          "to='rgb(200,0,101)' %1 attributeName='%2'/></g>")
                                      .arg(QTest::currentDataTag());
        const ResolvedStyle fill = Drawing(animation.arg("fill")).style();
        QTEST(fill.brush.color(), "color");
        QCOMPARE(fill.pen.color(), QColor(Qt::white));
        // Needs a drawing of its own, since an animation that is over shows its last colour a
        // single time.
        QTEST(Drawing(animation.arg("stroke")).style().pen.color(), "color");
    }

    void finishedColorIsShownOnce()
    {
        const Drawing drawing(
            "<g id='n'><animateColor attributeName='fill' values='red' begin='-2' dur='1'/></g>");
        // Both lines must ask the same drawing: the first look uses up the red, and the second
        // finds the black that style() starts from.
        QCOMPARE(drawing.style().brush.color(), QColor(Qt::red));
        QCOMPARE(drawing.style().brush.color(), QColor(Qt::black));
    }

    void transforms_data()
    {
        QTest::addColumn<QStringList>("animations");
        QTest::addColumn<QPointF>("mapped"); // where (1, 2) goes
        const auto row = [](const char* name, const QStringList& animations, const QPointF& mapped) {
            QTest::newRow(name) << animations << mapped;
        };
        // The spaces at both ends keep the attributes apart where the rows join these strings.
        const QString halfway = " begin='-1' dur='2' ";
        const QString move = "type='translate' from='10' to='20 8'";
        const QString doubling = "type='scale' values='2'" + halfway;
        const QPointF own(101, 2);

        // Halfway from (10, 0) to (20, 8) is (15, 4), which takes (1, 2) to (16, 6); the group's
        // own 100 is replaced.
        row("replaces", {move + halfway}, {16, 6});
        row("sums", {move + halfway + "additive='sum'"}, {116, 6});
        row("from and by", {"type='translate' from='10' by='10 8'" + halfway}, {16, 6});
        // Without a from, the animation adds to the group's own transform: 101 and half of 10.
        row("only by", {"type='translate' by='10 0'" + halfway}, {106, 2});
        row("uniform scale", {"type='scale' from='1' to='2'" + halfway}, {1.5, 3});
        row("scale", {"type='scale' values='2,3'" + halfway}, {2, 6});
        // 3 ms of 4 are 1.5 of the two steps, so 90 degrees about (5, 5): the offset (-4, -3)
        // turns into (3, -4).
        row("rotate", {"type='rotate' values='0 5 5;60 5 5; 120 5 5' begin='-3' dur='4'"}, {8, 1});
        // Halfway is 45 degrees, whose tangent is 1, so x grows by y.
        row("skewX", {"type='skewX' from='0' to='90'" + halfway}, {3, 2});
        row("skewY", {"type='skewY' from='0' to='90'" + halfway}, {1, 3});
        row("not begun", {move + " begin='1' dur='2'"}, own);
        row("over", {move + " begin='-3' dur='2'"}, own);
        row("frozen", {move + " begin='-3' dur='2' fill='freeze'"}, {21, 10});
        // Has no effect without a duration, whereas a colour shows its first value.
        row("no duration", {move}, own);
        row("negative duration", {move + " begin='-7' dur='-2'"}, {11, 2});
        // The move drops the first doubling, the second is added to it, and the last has not
        // begun. (1, 2) doubles to (2, 4) and moves by (15, 4) to (17, 8).
        row("last that replaces",
            {doubling, move + halfway, doubling + "additive='sum'", move + " begin='5'"}, {17, 8});
    }

    void transforms()
    {
        QFETCH(QStringList, animations);
        // The separator closes one element and opens the next, so that all the animations sit in
        // one group.
        const Drawing drawing("<g id='n' transform='translate(100)'><animateTransform " +
                              animations.join("/><animateTransform ") + "/></g>");
        QTEST(drawing.style().transform.map(QPointF(1, 2)), "mapped");
    }

    void unusableTransformsAreRefused()
    {
        for (const QString attributes :
             {"type='scale' from='1'", "type='scale' to='1'", "type='matrix' by='1'"}) {
            // Must come before the load that warns; the test also fails if the warning does not
            // come.
            QTest::ignoreMessage(QtWarningMsg, "Problem parsing animateTransform");
            QVERIFY(!Drawing("<animateTransform " + attributes + "/>")->animated());
        }
    }

    void keysAreNeverOverrun()
    {
        // NaN compares false with every number, so it can slip past a check of bounds that stops
        // the infinities.
        for (const qreal repeatCount : {qQNaN(), qInf(), -qInf()}) {
            const Drawing drawing("<g id='n'/>");
            auto* keyless = new QSvgAnimateTransform(-5, 1);
            keyless->setArgs(QSvgAnimateTransform::Scale, QSvgAnimateTransform::Sum, {2, 2});
            keyless->setRepeatCount(repeatCount);
            // The time from INT_MIN to 0 is 2147483648, one more than an int holds.
            auto* color = new QSvgAnimateColor(INT_MIN, INT_MIN + 1);
            color->setArgs(true, {Qt::red, Qt::blue});
            color->setRepeatCount(repeatCount);
            drawing.node()->appendStyleProperty(keyless);
            drawing.node()->appendStyleProperty(color);

            QVERIFY(drawing.style().transform.isIdentity());
            QCOMPARE(drawing.style().brush.color(), QColor(Qt::red));
        }
    }

    void clock()
    {
        // So slow that the time this test takes does not show.
        const Drawing drawing("<rect width='10' height='10'><animateColor begin='1s' dur='500ms'/>"
                              "<animateTransform type='translate' from='0' to='80' dur='100000s'/></rect>");
        QVERIFY(drawing->animated());
        // The longer animation decides: 100000 s against the 1.5 s at which the colour ends.
        QCOMPARE(drawing->animationDuration(), 100000000);
        QCOMPARE(drawing->currentFrame(), 0);
        QCOMPARE(drawing.ink().left(), 0);
        QTRY_VERIFY(drawing->currentFrame() > 0);

        drawing->setFramesPerSecond(2);
        // At 2 frames a second this is 50000 s, half the duration, and so half of the 80 units.
        drawing->setCurrentFrame(100000);
        QCOMPARE(drawing.ink().left(), 40);
        drawing->setCurrentFrame(300000);
        // Frames past the end are held to the last: 100000 s at 2 a second.
        QCOMPARE(drawing->currentFrame(), 200000);
        drawing->setFramesPerSecond(3);
        // Frame 100 falls at 33333.3 ms. Cut to 33333, it would read back as frame 99, so the time
        // has to be rounded up.
        drawing->setCurrentFrame(100); // not a whole number of milliseconds
        QVERIFY(drawing->currentFrame() >= 100 && drawing->currentFrame() < 1000);
        drawing->restartAnimation();
        QCOMPARE(drawing.ink().left(), 0);
    }

    void stillDrawingHasNoFrames()
    {
        const Drawing drawing("<rect/>");
        QVERIFY(!drawing->animated());
        // Does not move the clock of a drawing without animations. The draw below sets it running,
        // yet the frame stays 0.
        drawing->setCurrentFrame(300);
        QCOMPARE(drawing->elapsed(), 0);
        drawing.picture();
        QTRY_VERIFY(drawing->elapsed() > 0);
        QCOMPARE(drawing->currentFrame(), 0);
    }
};

// Q_OBJECT in a source file needs moc's output included after the class.
QTEST_MAIN(tst_Animations)
#include "tst_animations.moc"
