#include "svg/parser/MarkupScan.h"

#include "svg/parser/SourceText.h"

#include <QVarLengthArray>

#include <bitset>

namespace tyxsvg {
namespace {

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

/// What writing an attribute takes besides its name and value: a space, "=" and the quotes. A default costs
/// the reader what the attribute written out in the tag would, whatever it holds.
constexpr qint64 kAttributeMarkup = 4;

/// The reader gives an element no default of these names.
bool declaresANamespace(QStringView attribute)
{
    return attribute == QLatin1String("xmlns") || attribute.startsWith(QLatin1String("xmlns:"));
}

} // namespace

MarkupScan::MarkupScan(const QString& text) : m_text(text), m_size(text.size()), m_entities(text)
{
    scan();
    if (m_refusal.isEmpty())
        measureEntities();
}

MarkupScan::MarkupScan(const QString& value, const QHash<QStringView, Defaults>& defaults)
    : m_text(value), m_size(value.size()), m_entities(value), m_defaults(defaults)
{
    scan();
}

void MarkupScan::scan()
{
    for (int i = 0; i < m_size && m_refusal.isEmpty();) {
        const int open = m_text.indexOf(u'<', i);
        const int end = open < 0 ? m_size : open;
        references(i, end, true);
        i = open < 0 ? m_size : markup(open);
    }
}

int MarkupScan::skipSpace(int i) const
{
    while (i < m_size && isXmlSpace(at(i)))
        ++i;
    return i;
}

/// Past the first `end` from `from` on; the end of the text if there is none, where the reader stops too.
int MarkupScan::skipPast(QLatin1String end, int from) const
{
    const int found = m_text.indexOf(end, from);
    return found < 0 ? m_size : found + end.size();
}

/// Counts the lines as the reader does, with each of "\n", "\r\n" and "\r" ending one.
int MarkupScan::lineOf(int position) const
{
    return SourceText::lineAt(m_text, position);
}

void MarkupScan::refuse(const QString& reason)
{
    if (m_refusal.isEmpty())
        m_refusal = reason;
}

/// Refuses the file if the name, which goes into a table of the DTD's names, is one too many of its hash
/// value or bucket there. The reader keeps the entities in a table of its own, which would collide alike.
bool MarkupScan::admitName(NameHashes& table, QStringView name, int declaration)
{
    if (table.admit(name))
        return true;
    refuse(QStringLiteral("By line %1, the DTD declares %2.").arg(lineOf(declaration)).arg(table.fault()));
    return false;
}

/// Names end at XML white space, and at the characters of markup that may follow them.
QStringView MarkupScan::nameAt(int& i) const
{
    const int start = i;
    while (i < m_size && !isXmlSpace(at(i)) && !isQuote(at(i)) && at(i) != u'>' && at(i) != u'/')
        ++i;
    return QStringView(m_text.constData() + start, i - start);
}

/// The name of the attribute whose value begins at `quote`, before its "=", looking no further back than
/// `from`.
QStringView MarkupScan::attributeBefore(int from, int quote) const
{
    int end = quote;
    while (end > from && (isXmlSpace(at(end - 1)) || at(end - 1) == u'='))
        --end;
    int start = end;
    while (start > from && !isXmlSpace(at(start - 1)))
        --start;
    return QStringView(m_text.constData() + start, end - start);
}

/// Notes the references of the quoted value that begins at `i`; returns where it ends, at its closing quote,
/// or -1 if it does not end.
int MarkupScan::value(int i)
{
    const int end = m_text.indexOf(at(i), i + 1);
    if (end >= 0)
        references(i + 1, end, false);
    return end;
}

void MarkupScan::references(int from, int to, bool inContent)
{
    while (from < to) {
        if (m_nextAmpersand < from)
            m_nextAmpersand = m_text.indexOf(u'&', from); // each character is looked at once
        if (m_nextAmpersand < 0) {
            m_nextAmpersand = m_size;
            return;
        }
        if (m_nextAmpersand >= to)
            return;
        const QChar* next = m_text.constData() + m_nextAmpersand;
        const QStringView name = takeReference(next, m_text.constData() + to);
        if (!name.isNull() && !name.startsWith(u'#'))
            m_entities.refer(name, m_nextAmpersand, inContent);
        from = int(next - m_text.constData());
    }
}

/// Reads what begins with the "<" at `at`; returns where it ends.
int MarkupScan::markup(int at)
{
    const QChar* const text = m_text.constData();
    if (const QChar* const past = pastAside(text + at, text + m_size))
        return int(past - text);
    if (startsWith(at, QLatin1String("<!DOCTYPE")))
        return doctype(at + 9);
    return tag(at);
}

/// A start or end tag, or something that the reader refuses. Its quoted values are attributes, and the reader
/// adds the defaults of those that it does not give.
int MarkupScan::tag(int at)
{
    int i = at + 1;
    const QStringView name = nameAt(i);
    const auto defaults = m_defaults.isEmpty() ? m_defaults.cend() : m_defaults.constFind(name);
    const bool hasDefaults = defaults != m_defaults.cend();
    int attributes = hasDefaults ? defaults->given : 0;
    qint64 added = hasDefaults ? defaults->characters : 0;
    std::bitset<kMostAttributeDefinitions> givenHere; // of the defaults, by their place
    for (int from = i; i < m_size && this->at(i) != u'>'; ++i) {
        if (!isQuote(this->at(i)))
            continue;
        ++attributes;
        const Default own = hasDefaults ? defaults->attributes.value(attributeBefore(from, i)) : Default();
        if (own.place >= 0 && !givenHere.test(size_t(own.place))) { // a name given twice is refused
            givenHere.set(size_t(own.place));
            added -= own.characters;
            --attributes;
        }
        i = value(i);
        if (i < 0)
            return m_size;
        from = i + 1;
    }
    m_fromDefaults = EntitySizes::sum(m_fromDefaults, std::max<qint64>(added, 0)); // of saturated sums
    m_mostAttributes = std::max(m_mostAttributes, attributes);
    if (attributes > kMostAttributes) {
        refuse(QStringLiteral("An element on line %1 has more than %2 attributes.")
                   .arg(lineOf(at))
                   .arg(kMostAttributes));
    }
    return std::min(i + 1, m_size);
}

/// The document type declaration after "<!DOCTYPE": literals, and the internal subset in brackets.
int MarkupScan::doctype(int at)
{
    for (int i = at; i < m_size && m_refusal.isEmpty(); ++i) {
        const QChar c = this->at(i);
        if (isQuote(c))
            i = m_text.indexOf(c, i + 1);
        else if (c == u'[')
            i = internalSubset(i + 1);
        else if (c == u'>')
            return i + 1;
        if (i < 0)
            break;
    }
    return m_size;
}

/// The declarations up to the "]" that ends them; returns where that stands.
int MarkupScan::internalSubset(int at)
{
    for (int i = at; i < m_size && m_refusal.isEmpty();) {
        if (this->at(i) == u']')
            return i;
        if (this->at(i) != u'<') // white space, or a reference to a parameter entity
            ++i;
        else if (startsWith(i, QLatin1String("<!--")))
            i = skipPast(QLatin1String("-->"), i + 4);
        else if (startsWith(i, QLatin1String("<?")))
            i = skipPast(QLatin1String("?>"), i + 2);
        else if (startsWith(i, QLatin1String("<!ENTITY")))
            i = entityDeclaration(i + 8);
        else if (startsWith(i, QLatin1String("<!ATTLIST")))
            i = attributeList(i + 9);
        else
            i = declaration(i + 1);
    }
    return m_size;
}

int MarkupScan::entityDeclaration(int at)
{
    if (++m_declarations > kMostEntities) {
        refuse(QStringLiteral("By line %1, the DTD declares more than %2 entities.")
                   .arg(lineOf(at))
                   .arg(kMostEntities));
        return m_size;
    }
    int i = skipSpace(at);
    if (i < m_size && this->at(i) == u'%') {
        refuse(QStringLiteral("The DTD declares a parameter entity on line %1.").arg(lineOf(i)));
        return m_size;
    }
    const QStringView name = nameAt(i);
    if (!admitName(m_entityNames, name, at))
        return m_size;
    i = skipSpace(i);
    if (i < m_size && isQuote(this->at(i))) {
        const int end = m_text.indexOf(this->at(i), i + 1);
        if (end < 0)
            return m_size;
        // The reader replaces the references of the value where it replaces a reference to the entity.
        m_entities.declare(name, i + 1, end);
        i = end + 1;
    } else {
        m_entities.declareExternal(name);
    }
    return declaration(i);
}

/// The definitions of an element's attributes: each is a name, a type and one default, "#REQUIRED",
/// "#IMPLIED", or a literal after an optional "#FIXED". The first definition of an attribute holds, also over
/// those of later lists. The reader replaces the references of every literal here, with the entities declared
/// so far, and adds the value to each element that lacks the attribute, unless the literal is empty or the
/// attribute declares a namespace.
int MarkupScan::attributeList(int at)
{
    const QLatin1String required("#REQUIRED");
    const QLatin1String implied("#IMPLIED");
    int i = skipSpace(at);
    const QStringView element = nameAt(i);
    QVarLengthArray<std::pair<QStringView, qint64>, 16> definitions; // the characters that each default adds
    for (int definition = i; i < m_size && this->at(i) != u'>'; ++i) {
        int end = i; // of the default
        const bool isLiteral = isQuote(this->at(i));
        if (isLiteral) {
            end = value(i);
            if (end < 0)
                return m_size;
        } else if (this->at(i) != u'#') { // a "#" is rare enough in a list that only there keywords are tried
            continue;
        } else if (startsWith(i, required)) {
            end = i + required.size() - 1;
        } else if (startsWith(i, implied)) {
            end = i + implied.size() - 1;
        } else {
            continue;
        }
        if (++m_definitions > kMostAttributeDefinitions) {
            refuse(QStringLiteral("By line %1, the DTD defines more than %2 attributes.")
                       .arg(lineOf(i))
                       .arg(kMostAttributeDefinitions));
            return m_size;
        }
        int name = skipSpace(definition);
        const QStringView attribute = nameAt(name);
        qint64 characters = 0;
        if (isLiteral) {
            const QStringView literal = QStringView(m_text).mid(i + 1, end - i - 1);
            const EntitySizes::Literal value = m_entities.attributeValue(literal);
            m_readFromLiterals = EntitySizes::sum(m_readFromLiterals, value.read);
            if (!literal.isEmpty() && !declaresANamespace(attribute))
                characters = EntitySizes::sum(kAttributeMarkup + attribute.size(), value.size);
        }
        definitions.append({attribute, characters});
        i = end;
        definition = end + 1;
    }
    // Each literal's references are counted again once the DTD is read, at no less than they are now; this
    // keeps measuring them on the way from taking longer than the reader would take over them.
    if (m_readFromLiterals > mostFromEntities(m_size)) {
        refuseTooMuchFromEntities();
        return m_size;
    }
    if (!definitions.isEmpty()) {
        Defaults& defaults = m_defaults[element];
        for (const auto& [attribute, characters] : definitions) {
            if (defaults.attributes.contains(attribute))
                continue;
            defaults.attributes.insert(attribute, {characters, characters > 0 ? defaults.given++ : -1});
            defaults.characters = EntitySizes::sum(defaults.characters, characters);
        }
    }
    return std::min(i + 1, m_size);
}

/// Any other declaration, up to its end.
int MarkupScan::declaration(int at) const
{
    for (int i = at; i < m_size; ++i) {
        if (isQuote(this->at(i)))
            i = m_text.indexOf(this->at(i), i + 1);
        if (i < 0)
            break;
        if (this->at(i) == u'>')
            return i + 1;
    }
    return m_size;
}

/// An element that comes of a reference lies within the entity's text, as the reader refuses a tag that is
/// begun in one entity and ended outside it; references in its values add to the values only. Its defaults
/// are added each time the reader reads the text as content: in the value of an attribute, text that holds
/// markup is characters.
void MarkupScan::measureEntities()
{
    const EntitySizes::Expansion expansion = m_entities.measure([&](const QString& value) {
        const MarkupScan elements(value, m_defaults);
        return EntitySizes::Elements{elements.m_fromDefaults, elements.m_mostAttributes};
    });
    m_fromDefaults = EntitySizes::sum(m_fromDefaults, expansion.elements.added);
    if (expansion.longest > kLongestEntity) {
        refuse(QStringLiteral("An XML entity referred to on line %1 stands for more than %2 characters.")
                   .arg(lineOf(expansion.longestAt))
                   .arg(kLongestEntity));
    } else if (expansion.elements.mostAttributes > kMostAttributes) {
        refuse(
            QStringLiteral("An element of the XML entity referred to on line %1 has more than %2 attributes.")
                .arg(lineOf(expansion.mostAttributesAt))
                .arg(kMostAttributes));
    } else if (EntitySizes::sum(expansion.read, m_fromDefaults) > mostFromEntities(m_size)) {
        refuseTooMuchFromEntities();
    }
    m_fromEntities = expansion.characters;
}

void MarkupScan::refuseTooMuchFromEntities()
{
    const QString what = m_fromDefaults == 0
                             ? QStringLiteral("The XML entities that the file refers to stand for")
                             : QStringLiteral("The defaults that the DTD gives the elements and the XML "
                                              "entities that the file refers to add");
    refuse(QStringLiteral("%1 more than %2 characters in all: %3 times the file's %4, and %5 more.")
               .arg(what)
               .arg(mostFromEntities(m_size))
               .arg(kEntityGrowth)
               .arg(m_size)
               .arg(kEntityAllowance));
}

} // namespace tyxsvg
