#include "svg/parser/MarkupScan.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>
#include <memory>

namespace tyxsvg {
namespace {

constexpr qint64 kChunkSize = 65'536;

/// What "<" may open besides a tag, and the rest of the DTD.
const QLatin1String kInstruction("<?");
const QLatin1String kComment("<!--");
const QLatin1String kCharacterData("<![CDATA[");
const QLatin1String kEntity("<!ENTITY");

/// The codec that the reader takes: the one that the first four bytes call for, unless the XML declaration
/// names another one that Qt has.
QTextCodec* codecOf(const QByteArray& start)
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
    int mib = Utf8;
    if (start.size() >= 4) {
        const auto begins = [&](const char* bytes, int size) {
            return start.startsWith(QByteArray(bytes, size));
        };
        if (begins("\0\0\xfe\xff", 4) || begins("\xff\xfe\0\0", 4))
            mib = Utf32;
        else if (begins("<\0\0\0", 4))
            mib = Utf32Le;
        else if (begins("\0\0\0<", 4))
            mib = Utf32Be;
        else if (begins("\xfe\xff", 2) || begins("\xff\xfe", 2))
            mib = Utf16;
        else if (begins("<\0", 2))
            mib = Utf16Le;
        else if (begins("\0<", 2))
            mib = Utf16Be;
    }
    QTextCodec* codec = QTextCodec::codecForMib(mib);

    static const QRegularExpression declaration(R"(^\x{feff}?<\?xml[^>]*?\sencoding\s*=\s*["']([^"']*)["'])");
    const QRegularExpressionMatch named = declaration.match(codec->toUnicode(start));
    QTextCodec* namedCodec =
        named.hasMatch() ? QTextCodec::codecForName(named.captured(1).toLatin1()) : nullptr;
    return namedCodec ? namedCodec : codec;
}

} // namespace

void MarkupScan::feed(const QString& text)
{
    for (int i = 0; i < text.size() && !hasTooManyAttributes(); ++i) {
        // Most of a drawing is text and attribute values, which only their end changes.
        if (m_state == State::Text || (m_state == State::Literal && !m_inEntity)) {
            const int end = text.indexOf(m_state == State::Text ? QChar(u'<') : m_quote, i);
            i = count(text, i, end < 0 ? text.size() : end);
            if (i == text.size())
                return;
        }
        const QChar c = text[i];
        m_line += c == u'\n';
        m_ampersands += c == u'&';
        step(c);
    }
}

int MarkupScan::count(const QString& text, int from, int to)
{
    const auto* begin = reinterpret_cast<const char16_t*>(text.constData()) + from;
    const auto* end = begin + (to - from);
    m_line += std::count(begin, end, u'\n');
    m_ampersands += std::count(begin, end, u'&');
    return to;
}

void MarkupScan::enter(State state)
{
    m_state = state;
    m_previous[0] = m_previous[1] = QChar();
}

void MarkupScan::step(QChar c)
{
    // Whether c ends a comment, character data or a processing instruction.
    const auto closes = [&](QChar before) {
        const bool closing =
            c == u'>' && m_previous[0] == before && (before == u'?' || m_previous[1] == before);
        m_previous[1] = m_previous[0];
        m_previous[0] = c;
        return closing;
    };
    const bool isQuote = c == u'"' || c == u'\'';

    switch (m_state) {
    case State::Text:
        if (c == u'<') {
            m_tagLine = m_line;
            m_opening = c;
            enter(State::Opening);
        }
        break;
    case State::Opening:
        open(c);
        break;
    case State::Tag:
        if (isQuote) {
            m_quote = c;
            enter(State::Literal);
            if (++m_values > kMostAttributes)
                m_crowdedLine = m_tagLine;
        } else if (c == u'>') {
            enter(State::Text);
        }
        break;
    case State::Literal:
        if (m_inEntity)
            m_declaration += c;
        if (c == m_quote)
            enter(m_context == State::Doctype ? State::Doctype : State::Tag);
        break;
    case State::Comment:
        if (closes(u'-'))
            enter(m_context);
        break;
    case State::CharacterData:
        if (closes(u']'))
            enter(State::Text);
        break;
    case State::Instruction:
        if (closes(u'?'))
            enter(m_context);
        break;
    case State::Doctype:
        if (m_inEntity && c != u'>')
            m_declaration += c;
        if (isQuote) {
            m_quote = c;
            enter(State::Literal);
        } else if (c == u'<') {
            m_opening = c;
            enter(State::Opening);
        } else if (c == u'[' || c == u']') {
            m_depth += c == u'[' ? 1 : -1;
        } else if (c == u'>' && m_inEntity) {
            endDeclaration();
        } else if (c == u'>' && m_depth <= 0) {
            m_context = State::Text;
            enter(State::Text);
        }
        break;
    }
}

/// Takes the characters after a "<" until they tell what it opens.
void MarkupScan::open(QChar c)
{
    m_opening += c;
    const bool inDtd = m_context == State::Doctype;
    const std::pair<QLatin1String, State> kinds[] = {
        {kInstruction, State::Instruction},
        {kComment, State::Comment},
        {inDtd ? kEntity : kCharacterData, inDtd ? State::Doctype : State::CharacterData}};
    for (const auto& [opening, state] : kinds) {
        if (m_opening == opening) {
            enter(state);
            m_inEntity = opening == kEntity;
            return;
        }
        if (m_opening.size() < opening.size() && opening.startsWith(m_opening))
            return;
    }

    // A tag, the DTD, or one of the other declarations inside it. What the "<" is followed by belongs to it.
    int taken = 1;
    if (!inDtd && m_opening.startsWith(QLatin1String("<!"))) {
        m_context = State::Doctype;
        m_depth = 0;
        taken = 2;
    }
    m_values = 0;
    enter(m_context == State::Doctype ? State::Doctype : State::Tag);
    const QString rest = m_opening.mid(taken);
    m_opening.clear();
    for (const QChar next : rest)
        step(next);
}

void MarkupScan::endDeclaration()
{
    m_entities.declare(m_declaration);
    m_declaration.clear();
    m_inEntity = false;
}

QString MarkupScan::refusal() const
{
    if (hasTooManyAttributes()) {
        return QStringLiteral("An element on line %1 has more than %2 attributes.")
            .arg(m_crowdedLine)
            .arg(kMostAttributes);
    }
    if (m_entities.hasParameterEntities())
        return QStringLiteral("The DTD declares a parameter entity.");
    const qint64 longest =
        std::min(kLongestEntity, kMostCharactersFromEntities / std::max<qint64>(m_ampersands, 1));
    if (m_entities.longest() > longest)
        return QStringLiteral("An XML entity stands for more than %1 characters.").arg(longest);
    return {};
}

QString refusalOf(QIODevice* device)
{
    if (!device || !device->isReadable() || device->isSequential())
        return {};
    const qint64 start = device->pos();
    QByteArray chunk = device->read(kChunkSize);
    const std::unique_ptr<QTextDecoder> decoder(codecOf(chunk)->makeDecoder());
    MarkupScan scan;
    for (; !chunk.isEmpty() && !scan.hasTooManyAttributes(); chunk = device->read(kChunkSize))
        scan.feed(decoder->toUnicode(chunk));
    device->seek(start);
    return scan.refusal();
}

} // namespace tyxsvg
