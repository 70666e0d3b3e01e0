/*
 * Renders text and text areas and checks where the ink lands, since positions in pixels show the
 * effect of white space, anchors, wrapping and fonts together. The helpers text(), area() and
 * blockFont() build the markup, and Drawing turns it into a picture or into the rectangle of its
 * ink. The expected numbers depend on the font set in initTestCase() or, for SVG fonts, on the
 * glyph boxes of blockFont().
 */
#include "Drawing.h"

#include <QTest>

namespace {

/// A block for "a" and a lower one for any other character. At size 10 a font unit is a hundredth of a pixel.
QString blockFont(const QString& attributes, const QString& face = {})
{
    // Of the two glyphs for "a" the later one is drawn. At size 10 it is 5 x 10 pixels and
    // advances by 6. The missing glyph is 8 x 2 pixels and takes the font's default advance of 10.
    return "<defs><font horiz-adv-x='1000' " + attributes + ">" + face +
           "<glyph unicode='a' d='M0 0h9v9z'/><glyph unicode='a' horiz-adv-x='600' d='M0 0h500v1000h-500z'/>"
           "<missing-glyph d='M0 0h800v200h-800z'/></font></defs>";
}

QString text(const QString& contents, const QString& attributes = {})
{
    return "<text x='50' y='50' font-size='10' " + attributes + ">" + contents + "</text>";
}

QString area(const QString& contents, const QString& attributes = {})
{
    return "<textArea x='10' y='10' font-size='16' " + attributes + ">" + contents + "</textArea>";
}

/// How many bands of ink lie above one another.
int lineCount(const QImage& picture)
{
    // Counts the changes from a blank row to an inked one, so a letter with a gap between its
    // parts, such as "i", would count twice.
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < picture.height(); ++y) {
        const bool inked = !inkOf(picture.copy(0, y, picture.width(), 1)).isEmpty();
        lines += inked && !inLine;
        inLine = inked;
    }
    return lines;
}

} // namespace

class tst_Typesetting : public QObject
{
    Q_OBJECT

private slots:
    // The pixel positions below hold for the metrics of this font.
    void initTestCase() { QGuiApplication::setFont(QFont("DejaVu Sans")); }

    void whiteSpace_data()
    {
        // The row name is the content of the text element, and this column is the string that must
        // look the same when its white space is preserved.
        QTest::addColumn<QString>("shown");
        QTest::newRow("  H &#10;&#9; H ") << "H H";
        QTest::newRow("H <tspan>I</tspan>H") << "H IH";
        QTest::newRow("<tspan>H</tspan> H") << "H H";
        QTest::newRow("H <tspan/> H") << "H  H";
        // Spaces at the inner edges of the tspan vanish here, though one outside it, as in the
        // second row, is kept.
        QTest::newRow("H<tspan> I </tspan>H") << "HIH";
        QTest::newRow("<tspan>H</tspan> <tspan>H</tspan>") << "H H";
        // Preserved tabs and line feeds each turn into one space instead of collapsing.
        QTest::newRow("H<tspan xml:space='preserve'>&#9; I&#10;</tspan>H") << "H  I H";
    }

    void whiteSpace()
    {
        QFETCH(QString, shown);
        const QString preserving = "<g xml:space='preserve' font-weight='bold'>%1</g>";
        const QRect expected = Drawing(preserving.arg(text(shown))).ink();
        // Without this check two blank pictures would pass as equal.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(Drawing(preserving.arg(text(QTest::currentDataTag(), "xml:space='default'"))).ink(),
                 expected);
    }

    void standsOnItsAnchor()
    {
        const auto ink = [](const QString& anchor) {
            return Drawing("<text x='50' y='50' font-size='25' text-anchor='" + anchor + "'>HH</text>").ink();
        };
        // The baseline is at y = 50, so the last inked row is 49. The sides of an H have some
        // blank space, which is why the ink starts near 52 and ends near 47.
        QCOMPARE(ink("start").bottom(), 49);
        QVERIFY(qAbs(ink("start").height() - 18) <= 2);
        QVERIFY(qAbs(ink("start").left() - 52) <= 2);
        QVERIFY(qAbs(ink("middle").center().x() - 50) <= 2);
        QVERIFY(qAbs(ink("end").right() - 47) <= 2);
        // The area reaches from 10 to 10 + 70 = 80, less the blank side of the H.
        QVERIFY(qAbs(Drawing(area("HH", "width='70' text-anchor='end'")).ink().right() - 78) <= 2);
    }

    void runsHaveTheirOwnStyle()
    {
        const auto middleOfBlock = [](const QString& outer, const QString& inner) {
            // The character is a full block, so at size 50 the pixel read below lies well inside
            // it and away from a stroke.
            const Drawing drawing("<text x='30' y='70' font-size='20' " + outer + "><tspan font-size='50' " +
                                  inner + ">\u2588</tspan></text>");
            return drawing.picture().pixelColor(45, 40).name(QColor::HexArgb);
        };
        QCOMPARE(middleOfBlock("fill='blue'", "fill='red'"), "#ffff0000");
        // The default black with an alpha of 0.25 * 255, rounded to 64, or 40 in hexadecimal.
        QCOMPARE(middleOfBlock("fill-opacity='.25'", ""), "#40000000");
        QCOMPARE(middleOfBlock("stroke='red'", "fill='none'"), "#00000000");
    }

    void smallCapitalsDoNotDescend()
    {
        // A lower-case p would reach below the baseline, but as a small capital it ends on it.
        QCOMPARE(Drawing("<text y='50' font-size='30' font-variant='small-caps'>p</text>").ink().bottom(),
                 49);
    }

    void areas_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("lines");
        QTest::newRow("no width") << area("HH HH HH") << 1;
        QTest::newRow("wrapped") << area("HH HH HH", "width='40'") << 3;
        QTest::newRow("broken") << area("H<tbreak/>H") << 2;
        // The height has room for two lines, so the third and the one after the break are left
        // out.
        QTest::newRow("full") << area("HH HH HH<tbreak/>H", "width='40' height='45'") << 2;
        QTest::newRow("too low for any") << area("HH HH", "width='40' height='5'") << 0;
        // Even when no letter fits the width, the first line is drawn.
        QTest::newRow("too narrow") << area("HH<tbreak/>H", "width='3'") << 1;
    }

    void areas()
    {
        QFETCH(QString, element);
        QTEST(lineCount(Drawing(element).picture()), "lines");
    }

    void overlongWordBreaksAnywhere_data()
    {
        QTest::addColumn<int>("letters");
        QTest::addColumn<bool>("brokenAnywhere");
        QTest::newRow("long") << 1000 << false;
        QTest::newRow("overlong") << 1001 << true;
    }

    void overlongWordBreaksAnywhere()
    {
        QFETCH(int, letters);
        // Only the first line fits: "HH", or as much as the width takes.
        const QString contents = "HH " + QString(letters, 'H');
        // The area spans x from 10 to 90. "HH" alone ends well before 60, so ink beyond that
        // belongs to pieces of the long word.
        const int right = Drawing(area(contents, "width='80' height='20'")).ink().right();
        QTEST(right > 60, "brokenAnywhere");
        QVERIFY(right > 20);
    }

    void emptyLineIsAsHighAsAnyOther()
    {
        QCOMPARE(Drawing(area("H<tbreak/><tbreak/>H")).ink(), Drawing(area("H<tbreak/>H<tbreak/>H")).ink());
    }

    void svgFonts_data()
    {
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QRect>("ink");
        const auto row = [](const char* name, const QString& fonts, const QString& contents,
                            const QRect& ink) {
            QTest::newRow(name) << fonts + "<g font-family='f'>" + contents + "</g>" << ink;
        };
        const QString font = blockFont("id='f'");
        const QRect letter(50, 40, 5, 10);

        row("1000 units by default", font, text("a"), letter);
        row("missing glyph", font, text("bb"), {50, 48, 18, 2});
        // The advances add up to 6 + 10 = 16, so the text starts at 50 - 8 = 42. Its ink is 6 + 8
        // = 14 wide.
        row("centred", font, text("ab", "text-anchor='middle'"), {42, 40, 14, 10});
        row("ending", font, text("ab", "text-anchor='end'"), {34, 40, 14, 10});
        // Half as many units to the em make the glyph twice as large.
        row("face", blockFont("", "<font-face font-family='f' units-per-em='500'/>"), text("a"),
            {50, 30, 10, 20});
        // An em of 0 units is ignored in favour of 1000.
        row("face name", blockFont("", "<font-face units-per-em='0'><font-face-name name='f'/></font-face>"),
            text("a"), letter);
        // Neither a second font with a taken id nor one without any name may replace the first.
        row("not registered", font + blockFont("id='f'", "<font-face units-per-em='1'/>") + blockFont(""),
            text("a"), letter);
    }

    void svgFonts()
    {
        QFETCH(QString, elements);
        QTEST(Drawing(elements).ink(), "ink");
    }
};

QTEST_MAIN(tst_Typesetting)
#include "tst_typesetting.moc"
