#include "exercise.h"

#include "svg/parser/MarkupScan.h"
#include "svg/parser/SourceText.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextCodec>
#include <QVector>
#include <QXmlStreamReader>

#include <array>
#include <cstdio>
#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

/// Most changes of random bytes only break the XML. These edits keep it well-formed, and so get further.
class Mutator
{
public:
    Mutator(const QByteArray& contents, unsigned seed) : m_text(QString::fromLatin1(contents)), m_random(seed)
    {}

    QByteArray mutated()
    {
        static const QRegularExpression number(R"((?<=[" ,;(a-zA-Z])-?[\d.]+(e-?\d+)?(?=[^<>="]*"[\s/>]))");
        static const QRegularExpression value(R"((?<==")[^"]*)");
        static const QRegularExpression attribute(R"(\s[\w:-]+="[^"]*")");
        static const QRegularExpression tagEnd(R"((?<=")(?=/?>))");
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
        return matches.isEmpty() ? QRegularExpressionMatch() : matches[m_random.bounded(matches.size())];
    }

    void replace(const QRegularExpressionMatch& match, const QString& text)
    {
        if (match.hasMatch())
            m_text.replace(match.capturedStart(), match.capturedLength(), text);
    }

    QString awkwardNumber()
    {
        const int spread = std::array{1, 4, 10, 40, 400}[m_random.bounded(5)];
        return QStringLiteral("%1e%2")
            .arg(m_random.bounded(-4, 10))
            .arg(m_random.bounded(-spread, spread + 1));
    }

    static QString scrambled(const QString& text)
    {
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

/// What the scan lets through, the reader must read within the scan's limits: the characters that the scan
/// saw, no element of more attributes than it allows, and no more characters from entities and from the
/// defaults that it adds to each element than the scan counted.
void checkTheReaderAgainstTheScan(const QByteArray& contents)
{
    using namespace tyxsvg;
    const SourceText source = SourceText::read(contents);
    if (!source.refusal.isEmpty())
        return;
    // A reader given a string encodes it in UTF-8 and decodes that, past any zero.
    QTextCodec* const utf8 = QTextCodec::codecForMib(106);
    if (utf8->toUnicode(utf8->fromUnicode(source.text)) != source.text)
        qFatal("The reader would see other characters than the scan");
    const MarkupScan scan(source.text);
    if (!scan.refusal().isEmpty())
        return;

    QXmlStreamReader reader(source.text);
    reader.setNamespaceProcessing(false);
    qint64 characters = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Characters)
            characters += reader.text().size();
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.size() > MarkupScan::kMostAttributes)
            qFatal("An element has %d attributes", attributes.size());
        for (const QXmlStreamAttribute& attribute : attributes)
            characters += attribute.value().size();
    }
    if (characters > source.text.size() + scan.charactersFromEntities() + scan.charactersFromDefaults()) {
        qFatal("The reader gives %lld characters of %d, %lld from entities and %lld from defaults",
               characters, source.text.size(), scan.charactersFromEntities(), scan.charactersFromDefaults());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
    const QByteArray mutated = Mutator(toBytes(data, size), seed).mutated().left(int(maxSize));
    std::memcpy(data, mutated.constData(), mutated.size());
    return mutated.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray contents = toBytes(data, size);
    checkTheReaderAgainstTheScan(contents);
    exercise(contents);
    return 0;
}
