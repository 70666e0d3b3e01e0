/*
 * Compares two pictures pixel by pixel after bringing both to one 32-bit format without alpha.
 * Equal pixels pass at once, and the others are held against the expected pixels around them. Only
 * when more differ than the tolerance allows are the pictures saved and described.
 */
#include "support/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace tyxtest {
namespace {

bool pixelMatches(QRgb actual, const QImage& expected, const QPoint& at, Tolerance tolerance)
{
    // An edge of 1 takes in a square of 3 by 3 pixels, cut to 2 by 2 in a corner of the picture.
    const QPoint reach(tolerance.edge, tolerance.edge);
    const QRect around = QRect(at - reach, at + reach) & expected.rect();
    // Blue, green and red are judged separately. If the expected values around range from 40 to
    // 200 and the channel tolerance is 2, 38 to 202 pass.
    for (int shift : {0, 8, 16}) {
        int lowest = 255;
        int highest = 0;
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x) {
                const int value =
                    (reinterpret_cast<const QRgb*>(expected.constScanLine(y))[x] >> shift) & 0xff;
                lowest = qMin(lowest, value);
                highest = qMax(highest, value);
            }
        }
        const int value = (actual >> shift) & 0xff;
        if (value < lowest - tolerance.channel || value > highest + tolerance.channel)
            return false;
    }
    return true;
}

QString savePictures(const QImage& actual, const QImage& expected, const QImage& difference)
{
    const QString folder = QCoreApplication::applicationDirPath() + "/failed-pictures/";
    QDir().mkpath(folder);
    QString name =
        QStringLiteral("%1-%2-%3")
            .arg(QCoreApplication::applicationName(), QTest::currentTestFunction(), QTest::currentDataTag());
    // Data tags may hold slashes or spaces, so each run of characters other than word characters
    // and hyphens becomes one underscore.
    const QString stem = folder + name.replace(QRegularExpression("[^\\w-]+"), "_");
    actual.save(stem + ".actual.png");
    expected.save(stem + ".expected.png");
    difference.save(stem + ".difference.png");
    return stem + ".*.png";
}

} // namespace

QString pictureMismatch(const QImage& actualPicture, const QImage& expectedPicture, Tolerance tolerance)
{
    const QImage actual = actualPicture.convertToFormat(QImage::Format_RGB32);
    const QImage expected = expectedPicture.convertToFormat(QImage::Format_RGB32);
    // A missing expected picture has the size 0 by 0 and so fails the comparison of sizes. There
    // is no difference picture to save in this case.
    if (actual.isNull() || actual.size() != expected.size())
        return "A picture is missing or of another size; see " + savePictures(actual, expected, {});

    QImage difference(actual.size(), QImage::Format_RGB32);
    difference.fill(Qt::white);
    int differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb pixel = actual.pixel(x, y);
            if (pixel != expected.pixel(x, y) && !pixelMatches(pixel, expected, {x, y}, tolerance)) {
                difference.setPixelColor(x, y, Qt::red);
                ++differing;
            }
        }
    }
    if (differing <= tolerance.pixels)
        return {};
    return QStringLiteral("%1 pixels differ; see %2")
        .arg(differing)
        .arg(savePictures(actual, expected, difference));
}

} // namespace tyxtest
