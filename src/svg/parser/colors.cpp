/*
 * Turns the text of a colour into a QColor; text of no known form gives an empty optional.
 * parseColorValue picks the form from the trimmed text: "#" goes to the hexadecimal reader,
 * "rgb(...)" to the list of channels, and the rest is "currentColor" or a name that Qt knows.
 * Opacity is read apart and only changes the alpha of a colour that was found.
 */
#include "svg/parser/colors.h"

#include "svg/parser/QSvgHandler.h"
#include "svg/parser/numbers.h"
#include "svg/ranges.h"

#include <cstring>

namespace tyxsvg {
namespace {

// "#" and 12 digits.
constexpr int kLongestHexColor = 13;

/// -1 for anything else.
int hexDigit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

NumberArray scanPercentagesAsChannels(TextCursor text)
{
    NumberArray channels;
    text.skipSpace();
    while (canStartNumber(text)) {
        channels.append(scanNumber(text) * 2.55); // 100% comes out as 254, which existing artwork shows
        text.skipSpace();
        // The sign is optional here: in "50%, 10, 0%" the 10 is scaled too, and ends as 25.
        text.skip(u'%');
        text.skipSeparator();
    }
    return channels;
}

std::optional<QColor> parseRgbArguments(QStringView arguments)
{
    NumberArray channels;
    TextCursor cursor(arguments);
    scanNumberArray(cursor, channels);
    // A "%" ends the plain scan after the first number, so a single one calls for another try from
    // the start. A lone number still gives one channel then, and is refused.
    if (channels.size() == 1)
        channels = scanPercentagesAsChannels(TextCursor(arguments));
    if (channels.size() != 3)
        return std::nullopt;
    return QColor(truncated(channels[0]), truncated(channels[1]), truncated(channels[2]));
}

} // namespace

bool qsvg_get_hex_rgb(const char* text, QRgb* rgb)
{
    if (text[0] != '#')
        return false;
    *rgb = 0;
    const char* digits = text + 1;
    const size_t count = std::strlen(digits);
    if (count != 3 && count != 6 && count != 9 && count != 12)
        return false;

    // A channel is its first two digits, or its only digit twice.
    const size_t width = count / 3;
    int channels[3];
    for (int& channel : channels) {
        const int high = hexDigit(digits[0]);
        // "#fa0" has width 1 and gives 0xff, 0xaa and 0x00. "#123456789" has width 3, and its
        // first channel is 0x12.
        const int low = hexDigit(digits[width > 1 ? 1 : 0]);
        if (high < 0 || low < 0)
            return false;
        channel = high * 16 + low;
        digits += width;
    }
    *rgb = qRgb(channels[0], channels[1], channels[2]);
    return true;
}

bool qsvg_get_hex_rgb(const QChar* text, int length, QRgb* rgb)
{
    if (length > kLongestHexColor)
        return false;
    // The other overload needs a terminated string. With at most 13 characters copied, the last of
    // these 14 zeros is still there to end it.
    char latin1[kLongestHexColor + 1] = {};
    for (int i = 0; i < length; ++i)
        latin1[i] = text[i].toLatin1();
    return qsvg_get_hex_rgb(latin1, rgb);
}

std::optional<QColor> parseColorValue(QStringView text, const QSvgHandler* handler)
{
    constexpr QStringView kRgb = u"rgb(";

    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Decided here even if it fails, as setNamedColor would take "#" with other numbers of digits,
    // such as eight.
    if (text.front() == u'#') {
        QRgb rgb = 0;
        return qsvg_get_hex_rgb(text.data(), int(text.size()), &rgb) ? std::optional(QColor(rgb))
                                                                     : std::nullopt;
    }
    if (text.startsWith(kRgb) && text.endsWith(u')'))
        return parseRgbArguments(text.mid(kRgb.size()));
    if (text == QLatin1String("currentColor"))
        return handler->currentColor();

    QColor named;
    named.setNamedColor(text);
    return named.isValid() ? std::optional(named) : std::nullopt;
}

void applyColorOpacity(QStringView opacity, QColor& color)
{
    TextCursor cursor(opacity);
    const qreal alpha = clampedToUnit(scanNumber(cursor));
    color.setAlphaF(cursor.atEnd() ? alpha : 1);
}

std::optional<QColor> parseColorWithOpacity(QStringView color, QStringView opacity,
                                            const QSvgHandler* handler)
{
    std::optional<QColor> result = parseColorValue(color, handler);
    // An empty opacity leaves the alpha as parseColorValue gave it.
    if (result && !opacity.isEmpty())
        applyColorOpacity(opacity, *result);
    return result;
}

} // namespace tyxsvg
