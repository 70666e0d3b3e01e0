/*
 * Checks how font settings reach a QML Text, when the font signals a change, what becomes of
 * values out of range, and how the validator rewrites decimal separators. The font DPI is fixed
 * before the application object exists, so the expected sizes do not depend on the screen.
 */
#include "plugin/tyxQuickDoubleValidator.h"
#include "plugin/tyxQuickFont.h"
#include "support/Scene.h"

#include <QSignalSpy>
#include <QTest>

class FontTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { qputenv("QT_FONT_DPI", "120"); }

private slots:
    void reachesTextWithItsSizeCorrectedForTheScreen()
    {
        tyxtest::Scene scene;
        QVERIFY(scene.loadText(R"(Text {
            text: "Ag"; font: f.font
            TYXFont {
                id: f; pointSizeF: 10; weight: Font.Bold; family: "DejaVu Serif"; letterSpacing: 2
                capitalization: Font.SmallCaps; kerning: false; stretch: 120
            }
        })"));

        // At 120 DPI the requested 10 points become 10 * 96 / 120 = 8.
        QFont expected(QStringLiteral("DejaVu Serif"), 8, QFont::Bold);
        expected.setLetterSpacing(QFont::AbsoluteSpacing, 2);
        expected.setCapitalization(QFont::SmallCaps);
        expected.setKerning(false);
        expected.setStretch(120);
        QCOMPARE(scene.rootObject()->property("font").value<QFont>(), expected);
        QCOMPARE(scene.eval("f.pointSizeF").toDouble(), 8.0);
    }

    void everyWriteNotifiesWithTheNewDescentInPlace()
    {
        tyxQuickFont font;
        font.setPointSizeF(10);
        const double smallDescent = font.getDescent();
        QVector<double> seen;
        // Reads the descent while the signal is being delivered, so metrics updated only
        // afterwards would show up as the old value.
        connect(&font, &tyxQuickFont::fontChanged, this, [&] { seen << font.getDescent(); });

        // Writing the same size again still has to notify, hence two entries in seen.
        font.setPointSizeF(10);
        font.setPointSizeF(40);

        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0], smallDescent);
        QVERIFY(seen[1] > 3 * smallDescent);
    }

    void valuesOutsideTheirRangeDoNotWrap()
    {
        tyxQuickFont font;
        // Qt 5 weights end at 99, and 9 lies beyond the last capitalization value, so it falls
        // back to MixedCase.
        font.setWeight(700);
        font.setCapitalization(9);
        QCOMPARE(font.getWeight(), 99);
        QCOMPARE(font.getCapitalization(), int(QFont::MixedCase));
    }

    void validatorTakesEitherSeparator_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("rewritten");
        QTest::addColumn<bool>("acceptable");
        // clang-format off
        QTest::newRow("German point")   << "de_DE" << "1.5"     << "1,5"     << true;
        QTest::newRow("German comma")   << "de_DE" << "1,5"     << "1,5"     << true;
        QTest::newRow("English comma")  << "en_US" << "1,5"     << "1.5"     << true;
        // The comma turns into a point as well, which leaves two points and no valid number.
        QTest::newRow("two separators") << "en_US" << "1,000.5" << "1.000.5" << false;
        // clang-format on
    }

    void validatorTakesEitherSeparator()
    {
        QFETCH(QString, locale);
        QFETCH(QString, input);
        tyxQuickDoubleValidator validator;
        validator.setLocale(QLocale(locale));
        int position = 0;

        // validate rewrites input in place, so it must run before input is compared.
        QTEST(validator.validate(input, position) == QValidator::Acceptable, "acceptable");
        QTEST(input, "rewritten");
    }
};

QTEST_MAIN(FontTest)
#include "tst_font.moc"
