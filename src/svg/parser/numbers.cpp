/*
 * Reads decimal numbers from a TextCursor without regard to the locale. scanNumber collects the
 * digits on both sides of the point in Digits, turns the point into a negative power of ten, adds
 * the written exponent and lets timesTenTo do the arithmetic. The list functions repeat this for
 * as long as the text can start another number.
 */
#include "svg/parser/numbers.h"

#include "svg/ranges.h"

#include <QByteArray>

namespace tyxsvg {
namespace {

// This is also the size of the buffer in Digits, which does not check its bounds: scanNumber must
// never let it see more characters than this.
constexpr int kLongestNumber = 255;
// The cap keeps the sum in scanExponent within an int however many digits follow.
constexpr int kLargestExponent = 9999;

// A double holds integers of this many digits, and these powers, exactly; their quotient is correctly
// rounded.
constexpr int kExactDigits = 15;
constexpr double kPowersOfTen[kExactDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

/// The digits of a number without its point.
class Digits
{
public:
    /// Gives the number of digits read.
    int scan(TextCursor& text)
    {
        // Digits are appended to those of an earlier call. For "12.34" two calls leave 1234, and
        // the second returns 2.
        const int before = m_count;
        while (text.atDigit())
            m_digits[m_count++] = char(text.take());
        return m_count - before;
    }

    double timesTenTo(int exponent) const
    {
        if (m_count == 0)
            return 0;
        if (m_count <= kExactDigits && exponent <= 0 && exponent >= -kExactDigits) {
            qint64 integer = 0;
            for (int i = 0; i < m_count; ++i)
                integer = integer * 10 + (m_digits[i] - '0');
            return double(integer) / kPowersOfTen[-exponent];
        }

        bool inRange = false;
        const double value =
            (QByteArray(m_digits, m_count) + 'e' + QByteArray::number(exponent)).toDouble(&inRange);
        // At most 255 digits stay far below the largest double, so only a positive exponent can
        // overflow. Otherwise the value was too small and becomes 0.
        if (!inRange)
            return exponent > 0 ? kLargestNumber : 0;
        return std::min(value, kLargestNumber);
    }

private:
    char m_digits[kLongestNumber];
    int m_count = 0;
};

/// An "e" without digits, as in "2em", counts as 0.
int scanExponent(TextCursor& text)
{
    if (!text.skip(u'e') && !text.skip(u'E'))
        return 0;
    // One sign at most is taken: after a "+" the "-" is not tried.
    const bool negative = !text.skip(u'+') && text.skip(u'-');
    int exponent = 0;
    while (text.atDigit())
        exponent = std::min(exponent * 10 + (text.take() - u'0'), kLargestExponent);
    return negative ? -exponent : exponent;
}

template <typename List>
void scanNumbers(TextCursor& text, List& numbers)
{
    text.skipSpace();
    // Each round takes at least one character, since even a lone sign or point is consumed as 0,
    // so the loop ends. "1-2" gives 1 and -2.
    while (canStartNumber(text)) {
        numbers.append(scanNumber(text));
        text.skipSeparator();
    }
}

} // namespace

bool canStartNumber(const TextCursor& text)
{
    return text.atDigit() || text.peek() == u'-' || text.peek() == u'.' || text.peek() == u'+';
}

qreal scanNumber(TextCursor& text)
{
    const bool plus = text.skip(u'+');
    TextCursor number(text.rest().left(std::min<qsizetype>(text.rest().size(), kLongestNumber)));
    const bool negative = !plus && number.skip(u'-');

    Digits digits;
    digits.scan(number);
    const int decimals = number.skip(u'.') ? digits.scan(number) : 0;
    // "1.5e3" has the digits 15 and one decimal, so it is 15 times ten to the power 3 - 1, which
    // is 1500.
    const double magnitude = digits.timesTenTo(scanExponent(number) - decimals);

    // The digits were read from a shortened copy, so the caller's cursor has yet to move past
    // them.
    text.catchUpWith(number);
    return negative ? -magnitude : magnitude;
}

qreal stringRefToNumber(QStringView text)
{
    TextCursor cursor(text);
    return scanNumber(cursor);
}

void scanNumberArray(TextCursor& text, NumberArray& numbers)
{
    scanNumbers(text, numbers);
}

QVector<qreal> scanNumberList(TextCursor& text)
{
    QVector<qreal> numbers;
    scanNumbers(text, numbers);
    return numbers;
}

} // namespace tyxsvg
