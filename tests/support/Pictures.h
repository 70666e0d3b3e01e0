#pragma once

#include <QImage>
#include <QTest>

namespace tyxtest {

/// How far a picture may be from the one expected. The default asks for equal pixels.
struct Tolerance
{
    /// The difference allowed in each colour channel.
    int channel = 0;
    /// A channel may take any value between those of the expected pixels up to this far away, which lets
    /// through edges that are antialiased in another way.
    int edge = 0;
    /// How many pixels may differ all the same.
    int pixels = 0;
};

/// Empty if the pictures match. Otherwise it says how they differ, and where it has saved the expected
/// picture, the actual one and their difference: in "failed-pictures" beside the test program.
QString pictureMismatch(const QImage& actual, const QImage& expected, Tolerance tolerance = {});

} // namespace tyxtest

/// COMPARE_PICTURES(actual, expected[, tolerance]) fails the test unless they match.
#define COMPARE_PICTURES(...)                                                                                \
    do {                                                                                                     \
        const QString mismatch = tyxtest::pictureMismatch(__VA_ARGS__);                                      \
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));                                                  \
    } while (false)
