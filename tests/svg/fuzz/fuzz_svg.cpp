/*
 * Connects the SVG loader to libFuzzer. For each new input, the custom mutator picks by the seed
 * between libFuzzer's own byte changes, a generated file with a DTD, and one edit of the text by
 * Mutator. Each input is then read by both the scan and the XML reader, where a disagreement is
 * fatal, and goes on to be loaded and drawn.
 */
#include "DoctypeFiles.h"
#include "ReaderAgainstScan.h"
#include "exercise.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

/// Most changes of random bytes only break the XML. These edits keep it well-formed, and so get further.
class Mutator
{
public:
    // Latin-1 maps each byte to one character and back, so bytes that no edit touches survive,
    // whatever their encoding.
    Mutator(const QByteArray& contents, unsigned seed) : m_text(QString::fromLatin1(contents)), m_random(seed)
    {}

    QByteArray mutated()
    {
        // The lookahead demands the closing quote of an attribute ahead, so digits in text or
        // names are passed over: in d="M10 5" it finds 10 and 5.
        static const QRegularExpression number(R"((?<=[" ,;(a-zA-Z])-?[\d.]+(e-?\d+)?(?=[^<>="]*"[\s/>]))");
        static const QRegularExpression value(R"((?<==")[^"]*)");
        static const QRegularExpression attribute(R"(\s[\w:-]+="[^"]*")");
        // Matches no characters, only the place behind the last quote of a tag, so that replacing
        // it inserts. The pattern for attributes takes in the leading space that this needs.
        static const QRegularExpression tagEnd(R"((?<=")(?=/?>))");
        // An element that closes itself, or a pair with no tag inside that begins with the same
        // name, so that the end tag found is its own.
        static const QRegularExpression element(R"(<\w[^<>]*/>|<(\w+)[^<>]*>((?!<\1).)*?</\1>)",
                                                QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression gap("(?<=>)");

        switch (m_random.bounded(8)) {
        case 0:
            replace(pick(tagEnd), pick(attribute).captured());
            break;
        case 1:
            replace(pick(gap), pick(element).captured());
            break;
        case 2:
            replace(pick(m_random.bounded(2) ? element : attribute), {});
            break;
        case 3: {
            const QRegularExpressionMatch match = pick(value);
            replace(match, scrambled(match.captured()));
            break;
        }
        // Four of the eight draws land here: half of the edits change a number.
        default:
            replace(pick(number), awkwardNumber());
        }
        return m_text.toLatin1();
    }

private:
    QRegularExpressionMatch pick(const QRegularExpression& pattern)
    {
        QVector<QRegularExpressionMatch> matches;
        for (auto next = pattern.globalMatch(m_text); next.hasNext();)
            matches.append(next.next());
        // Without a match the result is an empty one: replace() then does nothing, and captured()
        // gives an empty text to insert.
        return matches.isEmpty() ? QRegularExpressionMatch() : matches[m_random.bounded(matches.size())];
    }

    void replace(const QRegularExpressionMatch& match, const QString& text)
    {
        // The offsets hold for the text as it was when matched, so a match must be used before any
        // other edit.
        if (match.hasMatch())
            m_text.replace(match.capturedStart(), match.capturedLength(), text);
    }

    QString awkwardNumber()
    {
        // Picks the range first, so that small exponents stay common. The widest reaches numbers
        // such as 9e400, beyond the largest double of about 1.8e308.
        const int spread = std::array{1, 4, 10, 40, 400}[m_random.bounded(5)];
        return QStringLiteral("%1e%2")
            .arg(m_random.bounded(-4, 10))
            .arg(m_random.bounded(-spread, spread + 1));
    }

    static QString scrambled(const QString& text)
    {
        // The 32 spaces are room to grow: the mutation is told the text's own size and may fill
        // the rest, and the resize cuts off what it leaves.
        QByteArray bytes = text.toLatin1().append(32, ' ');
        bytes.resize(
            int(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), text.size(), bytes.size())));
        return QString::fromLatin1(bytes);
    }

    QString m_text;
    QRandomGenerator m_random;
};

QByteArray toBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), int(size));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Has to precede the application, which picks its platform plugin when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Drops all but fatal messages, as broken inputs would flood the output with warnings. Qt
    // still aborts after the handler returns from a fatal one.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    [[maybe_unused]] static const auto* application =
        new QGuiApplication(*argc, *argv); // text needs its fonts
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    if (seed % 8 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    if (seed % 8 == 1) { // a file of a DTD in place of the input, which the other edits then work on
        DoctypeFiles::Knobs knobs;
        knobs.mostBytes = int(std::min<size_t>(maxSize, size_t(knobs.mostBytes)));
        const QByteArray file = DoctypeFiles(knobs).file(seed);
        // A file that does not fit falls through to the edits below, which then work on the input.
        if (size_t(file.size()) <= maxSize) {
            std::memcpy(data, file.constData(), size_t(file.size()));
            return size_t(file.size());
        }
    }
    // An edit can lengthen the text, but the buffer holds no more than maxSize bytes.
    const QByteArray mutated = Mutator(toBytes(data, size), seed).mutated().left(int(maxSize));
    std::memcpy(data, mutated.constData(), mutated.size());
    return mutated.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray contents = toBytes(data, size);
    const QString fault = readerAgainstScan(contents);
    // qFatal aborts, which libFuzzer records as a crash together with the input.
    if (!fault.isEmpty())
        qFatal("%s", qPrintable(fault));
    exercise(contents);
    return 0;
}
