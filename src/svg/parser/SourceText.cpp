#include "svg/parser/SourceText.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTextCodec>

#include <cstring>
#include <memory>

namespace tyxsvg {
namespace {

constexpr qint64 kPieceSize = 65'536;

/// The encoding that the XML reader takes from the first four bytes: UTF-16 and UTF-32 by their byte-order
/// marks or by the zeros around the "<" that a file starts with, and UTF-8 otherwise. UTF-8 drops its own
/// mark. `width` is set to the bytes of a character of UTF-16, UTF-32 and at least one of UTF-8.
QTextCodec* codecOfFirstBytes(const QByteArray& start, int* width)
{
    enum {
        Utf8 = 106,
        Utf16Be = 1013,
        Utf16Le = 1014,
        Utf16 = 1015,
        Utf32 = 1017,
        Utf32Be = 1018,
        Utf32Le = 1019
    };
    struct Start
    {
        QByteArray bytes;
        int mib;
    };
    // The first that fits counts.
    static const Start starts[] = {
        {QByteArray("\0\0\xfe\xff", 4), Utf32}, {QByteArray("\xff\xfe\0\0", 4), Utf32},
        {QByteArray("<\0\0\0", 4), Utf32Le},    {QByteArray("\0\0\0<", 4), Utf32Be},
        {QByteArray("\xfe\xff", 2), Utf16},     {QByteArray("\xff\xfe", 2), Utf16},
        {QByteArray("<\0", 2), Utf16Le},        {QByteArray("\0<", 2), Utf16Be}};
    int mib = Utf8;
    for (const Start& candidate : starts) {
        if (start.size() >= 4 && start.startsWith(candidate.bytes)) {
            mib = candidate.mib;
            break;
        }
    }
    *width = mib == Utf8 ? 1 : mib < Utf32 ? 2 : 4;
    return QTextCodec::codecForMib(mib);
}

/// The XML declaration, which is one only at the very start and with XML white space after "<?xml", up to the
/// end of the encoding that it names; captures that name. An instruction such as "<?xml-stylesheet" is none.
const QRegularExpression& declarationWithEncoding()
{
    static const QRegularExpression declaration(
        R"(^<\?xml[ \t\r\n]+version[ \t\r\n]*=[ \t\r\n]*(["'])[^"']*\1)"
        R"([ \t\r\n]+encoding[ \t\r\n]*=[ \t\r\n]*(["'])([^"']*)\2)");
    return declaration;
}

/// Fills the piece up to kPieceSize bytes, if the device has that many.
void fill(QIODevice* device, QByteArray& piece)
{
    while (piece.size() < kPieceSize) {
        const QByteArray more = device->read(kPieceSize - piece.size());
        if (more.isEmpty())
            return;
        piece += more;
    }
}

SourceText refused(const QString& reason)
{
    return {QString(), reason, 0};
}

QString tooManyBytes()
{
    return QStringLiteral("The file has more than %1 bytes.").arg(SourceText::kMostBytes);
}

/// Whether the text holds a surrogate, looked for four characters at a time, as most texts hold none: a
/// character is one if it is 0xd800 with its low eleven bits cleared, and so leaves a lane of 0 here.
bool hasSurrogates(const QString& text)
{
    constexpr quint64 kHighBits = 0xf800'f800'f800'f800, kSurrogate = 0xd800'd800'd800'd800;
    constexpr quint64 kOnes = 0x0001'0001'0001'0001, kSigns = 0x8000'8000'8000'8000;
    const QChar* const units = text.constData();
    const int size = text.size();
    int i = 0;
    for (; i + 4 <= size; i += 4) {
        quint64 lanes;
        std::memcpy(&lanes, units + i, sizeof(lanes));
        lanes = (lanes & kHighBits) ^ kSurrogate;
        if ((lanes - kOnes) & ~lanes & kSigns) // only a lane of 0 keeps its top bit here
            return true;
    }
    for (; i < size; ++i) {
        if (units[i].isSurrogate())
            return true;
    }
    return false;
}

/// Makes the text what the reader takes it for. Handed a string, it encodes it in UTF-8 and decodes it
/// again, which drops a byte-order mark at the start and turns half of a surrogate pair into "?", or drops
/// it at the end. Here both become the replacement character, which the scan then sees too.
void makeReadable(QString& text)
{
    int marks = 0;
    while (marks < text.size() && text.at(marks) == QChar::ByteOrderMark)
        ++marks;
    text.remove(0, marks);

    if (!hasSurrogates(text))
        return;
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
}

} // namespace

SourceText SourceText::read(QIODevice* device)
{
    if (!device || !device->isReadable())
        return {};
    const qint64 bytes = device->isSequential() ? 0 : device->size() - device->pos();
    if (bytes > kMostBytes)
        return refused(tooManyBytes());

    QByteArray piece;
    fill(device, piece);
    int width = 1;
    QTextCodec* codec = codecOfFirstBytes(piece, &width);
    // Decoding the whole piece is worth it only for the start of a declaration.
    static const QRegularExpression declarationStart(R"(^<\?xml[ \t\r\n])");
    const bool mayDeclare = declarationStart.match(codec->toUnicode(piece.left(32))).hasMatch();
    const QRegularExpressionMatch declaration =
        mayDeclare ? declarationWithEncoding().match(codec->toUnicode(piece)) : QRegularExpressionMatch();
    if (declaration.hasMatch()) {
        const QString name = declaration.captured(3);
        QTextCodec* named = QTextCodec::codecForName(name.toLatin1());
        if (!named)
            return refused(QStringLiteral("The file is in an encoding that Qt does not have: %1.").arg(name));
        // The reader would switch to the encoding after the declaration, and go on at the same character.
        if (named != codec && !named->toUnicode(piece).startsWith(declaration.captured()))
            return refused(
                QStringLiteral("The XML declaration names the encoding %1, which it is not written in.")
                    .arg(name));
        codec = named;
    }

    QString text;
    text.reserve(int(std::min(bytes / width, kMostCharacters + 1)));
    const std::unique_ptr<QTextDecoder> decoder(codec->makeDecoder());
    // A pipe is counted as it comes: an encoding may decode many bytes to no character at all.
    qint64 bytesRead = 0;
    for (; !piece.isEmpty(); piece = device->read(kPieceSize)) {
        bytesRead += piece.size();
        if (bytesRead > kMostBytes)
            return refused(tooManyBytes());
        const int decoded = text.size();
        text += decoder->toUnicode(piece);
        // The reader refused what its decoder calls wrongly encoded, with this message. A sequence cut
        // short at the very end is none. The decoder puts a replacement character in its place.
        if (decoder->hasFailure()) {
            SourceText wrong = refused(QStringLiteral("Encountered incorrectly encoded content."));
            wrong.line = lineAt(text, std::max(decoded, text.indexOf(QChar::ReplacementCharacter, decoded)));
            return wrong;
        }
        if (text.size() > kMostCharacters)
            return refused(QStringLiteral("The file has more than %1 characters.").arg(kMostCharacters));
    }
    makeReadable(text);
    return {text, QString()};
}

int SourceText::lineAt(const QString& text, int position)
{
    int line = 1;
    for (int i = 0; i < position; ++i) {
        line +=
            text.at(i) == u'\n' || (text.at(i) == u'\r' && (i + 1 == text.size() || text.at(i + 1) != u'\n'));
    }
    return line;
}

SourceText SourceText::read(const QByteArray& contents)
{
    QBuffer buffer;
    buffer.setData(contents);
    buffer.open(QIODevice::ReadOnly);
    return read(&buffer);
}

} // namespace tyxsvg
