#include "svg/parser/EntitySizes.h"

#include <algorithm>

namespace tyxsvg {
namespace {

qint64 product(qint64 size, qint64 count)
{
    return size > EntitySizes::kUnbounded / std::max<qint64>(count, 1) ? EntitySizes::kUnbounded
                                                                       : size * count;
}

bool isPredefined(QStringView name)
{
    static const QLatin1String predefined[] = {QLatin1String("amp"), QLatin1String("lt"), QLatin1String("gt"),
                                               QLatin1String("apos"), QLatin1String("quot")};
    return name.size() <= 4 &&
           std::find(std::begin(predefined), std::end(predefined), name) != std::end(predefined);
}

/// The character that a character reference names, or -1 if `digits` (what stands between "&#" and ";")
/// name none.
int codeOf(QStringView digits)
{
    const bool hex = digits.startsWith(u'x');
    const QStringView number = digits.mid(hex ? 1 : 0);
    if (number.isEmpty())
        return -1;
    int code = 0;
    for (const QChar c : number) {
        const int digit = c >= u'0' && c <= u'9'          ? c.unicode() - u'0'
                          : hex && c >= u'a' && c <= u'f' ? c.unicode() - u'a' + 10
                          : hex && c >= u'A' && c <= u'F' ? c.unicode() - u'A' + 10
                                                          : -1;
        if (digit < 0)
            return -1;
        code = code * (hex ? 16 : 10) + digit;
        if (code > 0x10ffff)
            return -1;
    }
    return code;
}

/// The literal with each character reference replaced by its character, as the reader keeps an entity's
/// value. The character may be a "&" or a "<", which the reader reads as markup once it replaces a reference
/// to the entity.
QString replaceCharacterReferences(QStringView literal)
{
    QString value;
    value.reserve(int(literal.size()));
    for (const QChar* next = literal.begin(); next != literal.end();) {
        const QChar* const ampersand = std::find(next, literal.end(), QChar(u'&'));
        value.append(next, int(ampersand - next));
        next = ampersand;
        const QStringView name = takeReference(next, literal.end());
        const int code = name.startsWith(u'#') ? codeOf(name.mid(1)) : -1;
        if (code < 0) {
            value.append(ampersand, int(next - ampersand));
        } else if (QChar::requiresSurrogates(uint(code))) {
            value += QChar(QChar::highSurrogate(uint(code)));
            value += QChar(QChar::lowSurrogate(uint(code)));
        } else {
            value += QChar(char16_t(code));
        }
    }
    return value;
}

/// Past the markup that begins with the "<" at `at`, where the reader reads a value as content: a comment,
/// character data, an instruction or a tag, whose quoted values may hold a ">". The end, if it does not end.
const QChar* pastMarkup(const QChar* at, const QChar* end)
{
    if (const QChar* const past = pastAside(at, end))
        return past;
    QChar quote;
    for (const QChar* next = at + 1; next != end; ++next) {
        if (!quote.isNull()) {
            if (*next == quote)
                quote = QChar();
        } else if (*next == u'"' || *next == u'\'') {
            quote = *next;
        } else if (*next == u'>') {
            return next + 1;
        }
    }
    return end;
}

} // namespace

const QChar* pastAside(const QChar* at, const QChar* end)
{
    const QStringView rest(at, end);
    const std::pair<QLatin1String, QLatin1String> asides[] = {
        {QLatin1String("<!--"), QLatin1String("-->")},
        {QLatin1String("<![CDATA["), QLatin1String("]]>")},
        {QLatin1String("<?"), QLatin1String("?>")}};
    for (const auto& [start, stop] : asides) {
        if (!rest.startsWith(start))
            continue;
        const QChar* const found = std::search(at + start.size(), end, stop.begin(), stop.end(),
                                               [](QChar c, char latin) { return c == QLatin1Char(latin); });
        return found == end ? end : found + stop.size();
    }
    return nullptr;
}

qint64 EntitySizes::sum(qint64 a, qint64 b)
{
    return std::min(a + b, kUnbounded);
}

QStringView takeReference(const QChar*& next, const QChar* end)
{
    if (next == end || *next != u'&')
        return {};
    const QChar* const name = ++next;
    for (; next != end; ++next) {
        if (isXmlSpace(*next))
            return {};
        switch (next->unicode()) {
        case u';':
            return next == name ? QStringView() : QStringView(name, ++next - name - 1);
        case u'&':
        case u'<':
        case u'>':
        case u'"':
        case u'\'':
            return {};
        default:
            break;
        }
    }
    return {};
}

/// Reads the value once: the reader keeps it with its character references replaced, and what it holds
/// besides references to entities stays the same however many of them are declared.
void EntitySizes::add(QStringView name, int from, int to)
{
    if (name.isEmpty() || isPredefined(name) || m_index.contains(name))
        return;
    m_index.insert(name, int(m_entities.size()));
    Entity entity;
    entity.from = from;
    entity.to = to;
    const QStringView literal = QStringView(m_text).mid(from, to - from);
    const QChar characterReference[] = {u'&', u'#'};
    if (std::search(literal.begin(), literal.end(), std::begin(characterReference),
                    std::end(characterReference)) != literal.end()) {
        entity.replaced = replaceCharacterReferences(literal);
    }
    const QStringView value = valueOf(entity);
    entity.size = int(value.size());
    const QChar* markup = std::find(value.begin(), value.end(), QChar(u'<')); // the next
    const QChar* pastLastMarkup = value.begin();
    entity.holdsMarkup = markup != value.end();
    for (const QChar* next = value.begin(); next != value.end();) {
        const QChar* const ampersand = std::find(next, value.end(), QChar(u'&'));
        entity.plain += ampersand - next;
        next = ampersand;
        const QStringView reference = takeReference(next, value.end());
        if (reference.isNull() || reference.startsWith(u'#') || isPredefined(reference)) {
            entity.plain += next - ampersand; // stays as written, or is a character
            continue;
        }
        for (; markup < ampersand; markup = std::find(pastLastMarkup, value.end(), QChar(u'<')))
            pastLastMarkup = pastMarkup(markup, value.end());
        entity.inside.push_back({quint32(ampersand - value.data()), ampersand >= pastLastMarkup});
    }
    m_entities.push_back(std::move(entity));
}

void EntitySizes::declare(QStringView name, int from, int to)
{
    add(name, from, to);
}

void EntitySizes::declareExternal(QStringView name)
{
    add(name, 0, 0);
}

void EntitySizes::refer(QStringView name, int position, bool inContent)
{
    const auto found = m_index.constFind(name);
    if (found == m_index.cend())
        return;
    Entity& entity = m_entities[size_t(*found)];
    if (entity.references++ == 0)
        entity.firstReference = position;
    if (inContent && entity.referencesInContent++ == 0)
        entity.firstReferenceInContent = position;
}

QStringView EntitySizes::valueOf(const Entity& entity) const
{
    return entity.replaced.isNull() ? QStringView(m_text).mid(entity.from, entity.to - entity.from)
                                    : QStringView(entity.replaced);
}

QStringView EntitySizes::nameOf(const Entity& from, const Reference& reference) const
{
    const QStringView value = valueOf(from);
    const QChar* next = value.data() + reference.at;
    return takeReference(next, value.end());
}

EntitySizes::Literal EntitySizes::attributeValue(QStringView literal)
{
    static const Visitor nothing; // the reader makes no elements in the value of an attribute
    m_measuredSoFar.resize(m_entities.size(), kNotMeasured);
    Literal value;
    for (const QChar* next = literal.begin(); next != literal.end();) {
        const QChar* const ampersand = std::find(next, literal.end(), QChar(u'&'));
        value.size = sum(value.size, ampersand - next);
        next = ampersand;
        const QStringView name = takeReference(next, literal.end());
        const int code = name.startsWith(u'#') ? codeOf(name.mid(1)) : -1;
        const auto found = m_index.constFind(name);
        if (code >= 0) {
            value.size = sum(value.size, QChar::requiresSurrogates(uint(code)) ? 2 : 1);
        } else if (isPredefined(name)) {
            value.size = sum(value.size, 1);
        } else if (!name.isNull() && found != m_index.cend()) {
            const Measured entity = measure(*found, m_measuredSoFar, nothing);
            value.size = sum(value.size, entity.size);
            value.read = sum(value.read, entity.read);
        } else {
            value.size = sum(value.size, next - ampersand); // stays as written
        }
    }
    return value;
}

EntitySizes::Expansion EntitySizes::measure(const Visitor& visit)
{
    std::vector<Measured> measured(m_entities.size(), kNotMeasured);
    Expansion expansion;
    for (size_t i = 0; i < m_entities.size(); ++i) {
        const Entity& entity = m_entities[i];
        if (entity.references == 0) // what nothing refers to stands for nothing
            continue;
        const Measured one = measure(int(i), measured, visit);
        expansion.characters = sum(expansion.characters, product(one.size, entity.references));
        expansion.read = sum(expansion.read, product(one.read, entity.references));
        if (one.size > expansion.longest) {
            expansion.longest = one.size;
            expansion.longestAt = entity.firstReference;
        }
        if (entity.referencesInContent == 0)
            continue;
        Elements& elements = expansion.elements;
        elements.added = sum(elements.added, product(one.elements.added, entity.referencesInContent));
        if (one.elements.mostAttributes > elements.mostAttributes) {
            elements.mostAttributes = one.elements.mostAttributes;
            expansion.mostAttributesAt = entity.firstReferenceInContent;
        }
    }
    return expansion;
}

bool EntitySizes::holds(const Measured& measured) const
{
    return measured.size >= 0 && (!measured.open || measured.declared == int(m_entities.size()));
}

/// Walks the references with a stack of its own: a chain of entities may be as long as the file. Counts every
/// reference in a value, also one in a comment there, which the reader replaces where the value is that of an
/// attribute. An entity measured before is not visited again while what was measured holds.
EntitySizes::Measured EntitySizes::measure(int entity, std::vector<Measured>& measured, const Visitor& visit)
{
    struct Measuring
    {
        int entity;
        size_t next; ///< of the references inside it
        Measured sum;
    };

    if (holds(measured[size_t(entity)]))
        return measured[size_t(entity)];
    const int declared = int(m_entities.size());
    std::vector<Measuring> stack;
    const auto enter = [&](int next) {
        measured[size_t(next)].size = kMeasuring;
        const Entity& value = m_entities[size_t(next)];
        const Elements elements = value.holdsMarkup && visit ? visit(valueOf(value).toString()) : Elements();
        stack.push_back({next, 0, {value.plain, value.size, elements, false, declared}});
    };
    const auto addTo = [](Measured& whole, const Measured& part, bool inContent) {
        whole.size = sum(whole.size, part.size);
        whole.read = sum(whole.read, part.read);
        whole.open = whole.open || part.open;
        if (inContent) {
            whole.elements.added = sum(whole.elements.added, part.elements.added);
            whole.elements.mostAttributes =
                std::max(whole.elements.mostAttributes, part.elements.mostAttributes);
        }
    };
    enter(entity);
    Measured last = kNotMeasured;
    while (!stack.empty()) {
        Measuring& top = stack.back();
        Entity& value = m_entities[size_t(top.entity)];
        int inner = -1; // an entity to measure before going on with this one
        while (inner < 0 && top.next < value.inside.size()) {
            Reference& reference = value.inside[top.next++];
            if (reference.entity < 0) { // the name may have been declared since it was looked for
                const QStringView name = nameOf(value, reference);
                reference.entity = m_index.value(name, -1);
                if (reference.entity < 0) {
                    top.sum.size = sum(top.sum.size, name.size() + 2); // stays as written
                    top.sum.open = true;
                    continue;
                }
            }
            const int found = reference.entity;
            if (measured[size_t(found)].size == kMeasuring) {
                top.sum.size = kUnbounded;
                top.sum.read = kUnbounded;
            } else if (holds(measured[size_t(found)])) {
                addTo(top.sum, measured[size_t(found)], reference.inContent);
            } else {
                inner = found;
            }
        }
        if (inner >= 0) {
            enter(inner); // `top` is not used after this
            continue;
        }
        last = top.sum;
        measured[size_t(top.entity)] = last;
        stack.pop_back();
        if (!stack.empty()) {
            Measuring& outer = stack.back();
            const Reference& leading = m_entities[size_t(outer.entity)].inside[outer.next - 1];
            addTo(outer.sum, last, leading.inContent);
        }
    }
    return last;
}

} // namespace tyxsvg
