#include "DoctypeFiles.h"

#include <QByteArrayList>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <limits>

namespace {

/// Elements that the lists define attributes of, plain and prefixed. The reader refuses a prefixed name of an
/// element or attribute written in an entity's text, though it gives the elements there prefixed defaults.
const QByteArrayList kElements = {"g", "rect", "path", "p:g", "q:path", "use", "svg"};
/// Attributes besides the numbered ones. The reader gives no default that declares a namespace.
const QByteArrayList kAttributes = {"fill", "d", "class", "q:x", "xlink:href", "p:a", "xmlns:p", "xmlns"};
/// Character references in an entity's literal, whose characters go wherever the entity's text goes, the last
/// as a reference to a predefined entity.
const QByteArrayList kCharacters = {"&#65;", "&#x42;", "&#233;", "&#x1F600;",
                                    "&#62;", "&#34;",  "&#39;",  "&#38;amp;"};
/// These leave a character reference in the entity's text, which the reader replaces in content but refuses
/// in an attribute value.
const QByteArrayList kCharactersForContent = {"&#38;#60;", "&#38;#x41;"};
const QByteArrayList kPredefined = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
const QByteArray kLetters = "abcdefghijklmnopqrstuvwxyz0123456789 ";

constexpr qint64 kEndless = std::numeric_limits<qint64>::max() / 4;
constexpr int kNever = std::numeric_limits<int>::max();
/// The smallest body worth writing after a DTD.
constexpr int kLeastBody = 64;

bool declaresNamespace(const QByteArray& attribute)
{
    return attribute == "xmlns" || attribute.startsWith("xmlns:");
}

QByteArray reference(const QByteArray& name)
{
    return "&" + name + ";";
}

/// Writes one file.
class Writer
{
public:
    Writer(quint32 seed, const DoctypeFiles::Knobs& knobs) : m_random(seed), m_knobs(knobs) {}

    /// Empty if the DTD leaves too little room for a body.
    QByteArray file()
    {
        m_external = chance(650);
        if (chance(m_knobs.mistakes))
            m_mistake = Mistake(between(1, int(Mistake::Count) - 1));
        makeLists();
        makeEntities();
        placeDeclarations();
        for (int i = 0; i < m_entities.size(); ++i)
            writeEntity(i);
        for (List& list : m_lists)
            writeLiterals(list);
        const QByteArray doctype = this->doctype();
        const QByteArray root = chance(150) ? "<svg xmlns='http://www.w3.org/2000/svg' "
                                              "xmlns:xlink='http://www.w3.org/1999/xlink'>"
                                            : "<svg>";
        const int room = m_knobs.mostBytes - int(doctype.size() + root.size()) - 7;
        if (room < kLeastBody)
            return {};
        const int budget = chance(300) ? between(kLeastBody, std::max(kLeastBody, room / 4)) : room;
        return doctype + root + content(budget, 0) + "</svg>\n";
    }

private:
    /// Text entities may go in attribute values, text for content only in content. Rings refer to each other.
    enum class Kind { Text, TextForContent, Markup, Ring, External };
    enum class Default { Implied, Required, Empty, Plain, Fixed, References };
    /// What a file may do, one to a file, that the reader or the scan refuses.
    enum class Mistake {
        None,
        TooManyDefinitions,
        LongEntity,     ///< longer than a reference may stand for
        Undeclared,     ///< references to names not declared, without an external subset
        Ring,           ///< references to entities that refer to each other
        PrefixInEntity, ///< prefixed names in an entity's text
        Count
    };

    struct Entity
    {
        QByteArray name;
        Kind kind = Kind::Text;
        int position = 0;  ///< of the declaration, among those of the DTD
        QByteArray value;  ///< as its literal holds it
        qint64 length = 0; ///< what a reference stands for, with references to names not declared as written
        int complete = 0;  ///< the position from which on every entity that it leads to is declared
        int next = -1;     ///< of a ring, the entity referred to
    };

    struct Definition
    {
        QByteArray attribute;
        QByteArray type;
        Default kind;
        QByteArray literal;
    };

    struct List
    {
        QByteArray element;
        QVector<Definition> definitions;
        int position = 0;
    };

    bool chance(int perThousand) { return int(m_random.bounded(1000)) < perThousand; }
    bool mistaken(Mistake mistake) const { return m_mistake == mistake; }
    int between(int least, int most) { return least >= most ? least : m_random.bounded(least, most + 1); }

    template <typename List>
    const auto& pick(const List& list)
    {
        return list[m_random.bounded(int(list.size()))];
    }

    int pickLength()
    {
        const int kind = m_random.bounded(100);
        return kind < 65 ? between(1, 6) : kind < 90 ? between(7, 40) : between(41, 300);
    }

    QByteArray letters(int count)
    {
        QByteArray text(count, ' ');
        for (char& c : text)
            c = kLetters[m_random.bounded(int(kLetters.size()))];
        if (chance(50))
            text += chance(500) ? ">" : "\xc3\xa9"; // é
        return text;
    }

    void makeLists()
    {
        int definitions = chance(350) ? between(0, 12) : between(40, m_knobs.mostDefinitions);
        if (mistaken(Mistake::TooManyDefinitions))
            definitions = m_knobs.mostDefinitions + 1;
        const int lists = definitions == 0 ? between(0, 1) : between(1, std::min(6, definitions));
        const QByteArray main = pick(kElements);
        QHash<QByteArray, int> numbered; // the names a0, a1, ... that the lists for each element have used
        for (int i = 0; i < lists; ++i) {
            List list;
            list.element = chance(600) ? main : pick(kElements);
            // Up to an even share of what is left, all that is left in the last list.
            const int left = definitions;
            const int count = i + 1 == lists ? left : between(left == 0 ? 0 : 1, 2 * left / (lists - i));
            definitions -= count;
            int& used = numbered[list.element];
            int next = chance(350) ? between(0, used) : used; // a range that earlier lists may have defined
            for (int d = 0; d < count; ++d) {
                QByteArray attribute;
                if (chance(80))
                    attribute = pick(kAttributes);
                else if (chance(30) && !list.definitions.isEmpty())
                    attribute = pick(list.definitions).attribute;
                else
                    attribute = "a" + QByteArray::number(next++);
                list.definitions.append(definition(attribute));
            }
            used = std::max(used, next);
            m_lists.append(list);
        }
    }

    Definition definition(const QByteArray& attribute)
    {
        const int kind = m_random.bounded(100);
        Definition definition{attribute, "CDATA", Default::Plain, {}};
        definition.kind = kind < 34   ? Default::Plain
                          : kind < 44 ? Default::Fixed
                          : kind < 56 ? Default::Implied
                          : kind < 64 ? Default::Required
                          : kind < 76 ? Default::Empty
                                      : Default::References;
        const int type = m_random.bounded(100);
        const bool literal = definition.kind == Default::Plain || definition.kind == Default::Fixed;
        if (type < 5) {
            definition.type = "NMTOKEN";
        } else if (type < 8 && !literal && definition.kind != Default::References) {
            definition.type = "ID";
        } else if (type < 15 && literal) {
            definition.type = "(on|off)";
            definition.literal = chance(500) ? "on" : "off";
        }
        if (literal && definition.literal.isEmpty())
            definition.literal = letters(pickLength());
        return definition;
    }

    void makeEntities()
    {
        const int count = chance(200) ? between(0, 4) : between(5, m_knobs.mostEntities);
        while (m_entities.size() < count) {
            const int kind = m_random.bounded(100);
            const QByteArray name = "e" + QByteArray::number(m_entities.size());
            if (kind < 5 &&
                count - m_entities.size() >= 2) { // a ring of two or three, each referring to the next
                const int first = int(m_entities.size());
                const int size = std::min(between(2, 3), count - first);
                for (int i = 0; i < size; ++i)
                    add(name + "r" + QByteArray::number(i), Kind::Ring).next = first + (i + 1) % size;
            } else {
                add(name, kind < 60 ? Kind::Text : kind < 95 ? Kind::Markup : Kind::External);
            }
        }
    }

    Entity& add(const QByteArray& name, Kind kind)
    {
        m_index.insert(name, int(m_entities.size()));
        m_entities.append(Entity());
        m_entities.back().name = name;
        m_entities.back().kind = kind;
        return m_entities.back();
    }

    /// Puts the entities, which refer only to those made before them, and the lists in any order.
    void placeDeclarations()
    {
        QVector<int> order(m_entities.size() + m_lists.size());
        for (int i = 0; i < order.size(); ++i)
            order[i] = i;
        for (int i = int(order.size()) - 1; i > 0; --i)
            std::swap(order[i], order[m_random.bounded(i + 1)]);
        for (int position = 0; position < order.size(); ++position) {
            const int item = order[position];
            if (item < m_entities.size())
                m_entities[item].position = position;
            else
                m_lists[item - int(m_entities.size())].position = position;
        }
    }

    /// The entities made before `entity`, of the kinds.
    QVector<int> before(int entity, const QVector<Kind>& kinds) const
    {
        QVector<int> found;
        for (int i = 0; i < entity; ++i) {
            if (kinds.contains(m_entities[i].kind))
                found.append(i);
        }
        return found;
    }

    /// Adds the piece to the entity's value, unless the entity would then stand for more than a reference
    /// may.
    void append(Entity& entity, const QByteArray& piece)
    {
        qint64 length = 0;
        int complete = entity.complete;
        bool forContent = piece.contains("&#38;#");
        for (int from = 0; from < piece.size();) {
            const int ampersand = int(piece.indexOf('&', from));
            const int end = ampersand < 0 ? -1 : int(piece.indexOf(';', ampersand));
            if (end < 0) {
                length += piece.size() - from;
                break;
            }
            length += ampersand - from;
            const QByteArray name = piece.mid(ampersand + 1, end - ampersand - 1);
            const auto found = m_index.constFind(name);
            if (found != m_index.cend()) {
                const Entity& target = m_entities[*found];
                length = std::min(kEndless, length + target.length);
                complete = std::max(complete, target.complete);
                forContent = forContent || target.kind == Kind::TextForContent;
            } else {
                length += end + 1 - ampersand; // a character, or stays as written
                if (!name.startsWith('#') && !kPredefined.contains(reference(name)))
                    complete = kNever;
            }
            from = end + 1;
        }
        if (entity.length + length > m_knobs.longestEntity && !mistaken(Mistake::LongEntity))
            return;
        entity.value += piece;
        entity.length = std::min(kEndless, entity.length + length);
        entity.complete = complete;
        if (forContent && entity.kind == Kind::Text)
            entity.kind = Kind::TextForContent;
    }

    /// Up to `most` references to `target`, as many as the longest text has room for.
    QByteArray references(const Entity& entity, int target, int most) const
    {
        const qint64 length = std::max<qint64>(m_entities[target].length, 1);
        const qint64 room = std::max<qint64>(m_knobs.longestEntity - entity.length, 0);
        const int count = mistaken(Mistake::LongEntity) ? most : int(std::min<qint64>(most, room / length));
        return reference(m_entities[target].name).repeated(count);
    }

    void writeEntity(int i)
    {
        Entity& entity = m_entities[i];
        entity.complete = entity.position;
        switch (entity.kind) {
        case Kind::Ring:
            entity.value = reference(m_entities[entity.next].name);
            entity.length = kEndless;
            entity.complete = kNever;
            break;
        case Kind::External:
            break;
        case Kind::Text:
        case Kind::TextForContent:
            writeText(i);
            break;
        case Kind::Markup:
            writeMarkup(i);
            break;
        }
    }

    void writeText(int i)
    {
        Entity& entity = m_entities[i];
        const QVector<int> texts = before(i, {Kind::Text, Kind::TextForContent});
        for (int pieces = between(1, 4); pieces > 0; --pieces) {
            const int kind = m_random.bounded(100);
            if (kind < 30 || (kind >= 50 && kind < 95 && texts.isEmpty())) {
                append(entity, letters(pickLength()));
            } else if (kind < 40) {
                append(entity, pick(kCharacters));
            } else if (kind < 44) {
                append(entity, pick(kCharactersForContent));
            } else if (kind < 50) {
                append(entity, pick(kPredefined));
            } else if (kind < 95) {
                int target = pick(texts);
                if (chance(400)) { // grows a chain
                    for (const int other : texts)
                        target = m_entities[other].length > m_entities[target].length ? other : target;
                }
                append(entity, references(entity, target, chance(600) ? 1 : between(2, 8)));
            } else if (m_external || mistaken(Mistake::Undeclared)) { // stays as written
                append(entity, reference("u" + QByteArray::number(between(0, 9))));
            }
        }
    }

    void writeMarkup(int i)
    {
        Entity& entity = m_entities[i];
        const QVector<int> markup = before(i, {Kind::Markup});
        const QVector<int> texts = before(i, {Kind::Text, Kind::TextForContent});
        for (int pieces = between(1, 4); pieces > 0; --pieces) {
            const int kind = m_random.bounded(100);
            if (kind < 35) {
                append(entity, element(kElements, i));
            } else if (kind < 45) {
                append(entity, "&#60;" + pick(writable(kElements, i)) + "/>");
            } else if (kind < 60) {
                const QByteArray group = mistaken(Mistake::PrefixInEntity) ? "p:g" : "g";
                QByteArray inside = element(kElements, i);
                if (!markup.isEmpty() && chance(600))
                    inside = reference(m_entities[pick(markup)].name);
                else if (!texts.isEmpty() && chance(300))
                    inside = reference(m_entities[pick(texts)].name);
                append(entity, "<" + group + ">" + inside + "</" + group + ">");
            } else if (kind < 85 && !markup.isEmpty()) {
                append(entity, references(entity, pick(markup), between(1, 6)));
            } else if (kind < 92) {
                append(entity, crowded(listed().isEmpty() || chance(200) ? kElements : listed(), i));
            } else if (!texts.isEmpty()) {
                append(entity, reference(m_entities[pick(texts)].name));
            } else {
                append(entity, letters(pickLength()));
            }
        }
    }

    /// The lists for the element, in the order of the DTD.
    QVector<const List*> listsFor(const QByteArray& element) const
    {
        QVector<const List*> lists;
        for (const List& list : m_lists) {
            if (list.element == element)
                lists.append(&list);
        }
        std::sort(lists.begin(), lists.end(),
                  [](const List* a, const List* b) { return a->position < b->position; });
        return lists;
    }

    /// The elements that the lists define attributes of.
    QByteArrayList listed() const
    {
        QByteArrayList names;
        for (const List& list : m_lists) {
            if (!names.contains(list.element))
                names.append(list.element);
        }
        return names;
    }

    /// The attributes that the lists define for the element.
    QByteArrayList defined(const QByteArray& element) const
    {
        QByteArrayList names;
        for (const List* list : listsFor(element)) {
            for (const Definition& definition : list->definitions) {
                if (!names.contains(definition.attribute))
                    names.append(definition.attribute);
            }
        }
        return names;
    }

    /// The attributes whose defaults the reader gives an element that lacks them: those whose first
    /// definition is a literal that is not empty as written, but for declarations of namespaces.
    QByteArrayList given(const QByteArray& element) const
    {
        QSet<QByteArray> seen;
        QByteArrayList names;
        for (const List* list : listsFor(element)) {
            for (const Definition& definition : list->definitions) {
                if (seen.contains(definition.attribute))
                    continue;
                seen.insert(definition.attribute);
                const bool literal = definition.kind == Default::Plain || definition.kind == Default::Fixed ||
                                     definition.kind == Default::References;
                if (literal && !definition.literal.isEmpty() && !declaresNamespace(definition.attribute))
                    names.append(definition.attribute);
            }
        }
        return names;
    }

    /// Writes the literals that refer to entities. Without an external subset, the reader refuses a reference
    /// to an entity not declared by the list, also one inside another entity; with one, it leaves such a
    /// reference as written, and the literals refer mostly to entities declared before the list, among them
    /// those that lead to entities declared after it.
    void writeLiterals(List& list)
    {
        const bool markup = chance(m_knobs.markupInValues);
        QVector<int> declared,
            later;               // by the list, with all that they lead to where there is no external subset
        QVector<int> incomplete; // declared, but leading to entities that are not yet
        for (int i = 0; i < m_entities.size(); ++i) {
            const Entity& entity = m_entities[i];
            const bool ring = entity.kind == Kind::Ring && mistaken(Mistake::Ring);
            if (entity.kind != Kind::Text && !(entity.kind == Kind::Markup && markup) && !ring)
                continue;
            if (entity.complete < list.position || (m_external && entity.position < list.position))
                declared.append(i);
            else if (m_external || mistaken(Mistake::Undeclared))
                later.append(i);
            if (m_external && entity.position < list.position && entity.complete >= list.position)
                incomplete.append(i);
        }
        for (Definition& definition : list.definitions) {
            if (definition.kind != Default::References)
                continue;
            if (declared.isEmpty() && later.isEmpty()) {
                definition.kind = Default::Plain;
                definition.literal = letters(pickLength());
                continue;
            }
            for (int pieces = between(1, 6); pieces > 0; --pieces) {
                if (chance(300)) {
                    definition.literal += letters(between(1, 4));
                } else if (m_external && chance(100)) {
                    definition.literal += reference("u" + QByteArray::number(between(0, 9)));
                } else {
                    const bool early = !declared.isEmpty() && (later.isEmpty() || chance(700));
                    const QVector<int>& from = early && !incomplete.isEmpty() && chance(500) ? incomplete
                                               : early                                       ? declared
                                                                                             : later;
                    const QByteArray target = reference(m_entities[pick(from)].name);
                    definition.literal += chance(700) ? target : target.repeated(between(2, 4));
                }
            }
        }
    }

    QByteArray doctype()
    {
        const int external = m_random.bounded(3);
        QByteArray text = "<!DOCTYPE svg";
        if (m_external) {
            text += external == 0 ? " SYSTEM \"tyx.dtd\""
                                  : " PUBLIC \"-//tyxQuick//DTD Generated//EN\" \"tyx.dtd\"";
        }
        text += " [\n";
        QVector<QByteArray> declarations(m_entities.size() + m_lists.size());
        for (const Entity& entity : m_entities) {
            QByteArray& declaration = declarations[entity.position];
            declaration = "<!ENTITY " + entity.name;
            if (entity.kind == Kind::External) {
                declaration += " SYSTEM \"" + entity.name + ".svg\">";
            } else {
                const char quote = entity.kind == Kind::Markup || chance(800) ? '"' : '\'';
                declaration += " " + (quote + entity.value) + quote + ">";
            }
        }
        for (const List& list : m_lists) {
            QByteArray& declaration = declarations[list.position];
            declaration = "<!ATTLIST " + list.element;
            for (const Definition& definition : list.definitions) {
                declaration +=
                    (chance(100) ? "\n  " : " ") + definition.attribute + " " + definition.type + " ";
                const char quote = chance(800) ? '"' : '\'';
                const QByteArray literal = quote + definition.literal + quote;
                switch (definition.kind) {
                case Default::Implied:
                    declaration += "#IMPLIED";
                    break;
                case Default::Required:
                    declaration += "#REQUIRED";
                    break;
                case Default::Empty:
                    declaration += QByteArray(2, quote);
                    break;
                case Default::Fixed:
                    declaration += "#FIXED " + literal;
                    break;
                case Default::Plain:
                case Default::References:
                    declaration += literal;
                    break;
                }
            }
            declaration += ">";
        }
        for (const QByteArray& declaration : declarations) {
            if (chance(30))
                text += "<!-- <!ENTITY e0 \"&e1;\"> <!ATTLIST g a0 CDATA 'x'> -->\n";
            text += declaration + "\n";
        }
        return text + "]>\n";
    }

    /// An element in the text of entity `holder`, or in the body if it is the number of entities.
    bool inEntity(int holder) const { return holder < m_entities.size(); }
    char quoteIn(int holder) { return inEntity(holder) || chance(500) ? '\'' : '"'; }

    /// The names that the element may give itself where it stands.
    QByteArrayList writable(const QByteArrayList& names, int holder)
    {
        QByteArrayList found;
        for (const QByteArray& name : names) {
            if (!inEntity(holder) || !name.contains(':') || mistaken(Mistake::PrefixInEntity))
                found.append(name);
        }
        return found;
    }

    /// One of the names of elements that may stand there, or of any elements if none may.
    QByteArray nameOf(const QByteArrayList& names, int holder)
    {
        const QByteArrayList writable = this->writable(names, holder);
        return pick(writable.isEmpty() ? this->writable(kElements, holder) : writable);
    }

    /// Between attributes. The reader refuses a line break in a tag of an entity's text.
    QByteArray separator(int holder)
    {
        const int kind = m_random.bounded(100);
        return kind < 90 ? " " : kind < 95 || inEntity(holder) ? "\t" : "\n";
    }

    /// The value of an attribute, plain or referring to entities made before the holder.
    QByteArray value(int holder)
    {
        const QVector<int> texts =
            before(holder, chance(m_knobs.markupInValues) ? QVector<Kind>{Kind::Text, Kind::Markup}
                                                          : QVector<Kind>{Kind::Text});
        if (chance(800) || texts.isEmpty())
            return letters(between(0, 3));
        return reference(m_entities[pick(texts)].name);
    }

    /// An element that gives some of the attributes that the lists define for it, and a few others.
    QByteArray element(const QByteArrayList& names, int holder)
    {
        const QByteArray name = nameOf(names, holder);
        const QByteArrayList defined = writable(this->defined(name), holder);
        const char quote = quoteIn(holder);
        QByteArray tag = "<" + name;
        QSet<QByteArray> own;
        for (int i = chance(400) ? 0 : between(1, 5); i > 0; --i) {
            const QByteArray attribute =
                !defined.isEmpty() && chance(700) ? pick(defined) : "o" + QByteArray::number(between(0, 99));
            if (own.contains(attribute))
                continue;
            own.insert(attribute);
            const QByteArray equals = chance(50) ? " = " : "=";
            tag += separator(holder) + attribute + equals + quote + value(holder) + quote;
        }
        return tag + (chance(800) ? "/>" : "></" + name + ">");
    }

    /// An element whose own attributes and the defaults that the reader gives it come to about the most that
    /// an element may have, whatever the lists define for it beyond.
    QByteArray crowded(const QByteArrayList& names, int holder)
    {
        const QByteArray name = nameOf(names, holder);
        const QByteArrayList defined = writable(this->defined(name), holder);
        const QByteArrayList given = this->given(name);
        const char quote = quoteIn(holder);
        QByteArray tag = "<" + name;
        QSet<QByteArray> own;
        for (int i = chance(500) || defined.isEmpty() ? 0 : between(1, int(defined.size())); i > 0; --i) {
            const QByteArray attribute = pick(defined);
            if (!own.contains(attribute)) {
                own.insert(attribute);
                tag += " " + attribute + "=" + quote + quote;
            }
        }
        int attributes = int(own.size());
        for (const QByteArray& attribute : given)
            attributes += own.contains(attribute) ? 0 : 1;
        const int target = m_knobs.crowdedAttributes + between(-4, 3);
        for (int i = 0; attributes < target; ++i) {
            const QByteArray fresh = (i % 10 == 9 && !inEntity(holder) ? "q:o" : "o") + QByteArray::number(i);
            if (own.contains(fresh))
                continue;
            tag += " " + fresh + "=" + quote + (i % 7 == 0 ? value(holder) : QByteArray()) + quote;
            ++attributes;
        }
        return tag + "/>";
    }

    /// Up to `budget` bytes of elements, text and references, `depth` groups down.
    QByteArray content(int budget, int depth)
    {
        QByteArray text;
        QByteArrayList defaulted;
        for (const List& list : m_lists) {
            if (!given(list.element).isEmpty() && !defaulted.contains(list.element))
                defaulted.append(list.element);
        }
        QVector<int> markup, texts, forContent;
        for (int i = 0; i < m_entities.size(); ++i) {
            const Kind kind = m_entities[i].kind;
            if (kind == Kind::Markup)
                markup.append(i);
            else if (kind == Kind::Text)
                texts.append(i);
            else if (kind == Kind::TextForContent)
                forContent.append(i);
        }
        for (int misses = 0; misses < 8 && budget - text.size() > 8;) {
            const int room = budget - int(text.size());
            const int kind = m_random.bounded(100);
            QByteArray piece;
            if (kind < 30) { // a run of bare elements, mostly of those that the lists give defaults
                const QByteArray name =
                    defaulted.isEmpty() || chance(300) ? pick(kElements) : pick(defaulted);
                const QByteArray bare = chance(800) ? "<" + name + "/>" : "<" + name + "></" + name + ">";
                const QByteArray one = chance(800) ? bare : bare + "\n";
                piece = one.repeated(std::min(between(1, 300), room / int(one.size())));
            } else if (kind < 45) {
                piece = element(kElements, m_entities.size());
            } else if (kind < 52) {
                const QByteArrayList names = listed().isEmpty() || chance(200) ? kElements : listed();
                piece = crowded(chance(900) ? names : QByteArrayList{"circle"}, m_entities.size());
            } else if (kind < 72 && !markup.isEmpty()) {
                const QByteArray one = reference(m_entities[pick(markup)].name);
                piece = one.repeated(std::min(between(1, 30), room / int(one.size())));
            } else if (kind < 82) {
                const int what = m_random.bounded(4);
                if (what == 0 && !(texts + forContent).isEmpty())
                    piece = reference(m_entities[pick(texts + forContent)].name).repeated(between(1, 4));
                else if (what == 1)
                    piece = pick(kPredefined) + pick(kCharacters);
                else
                    piece = letters(pickLength());
            } else if (kind < 90 && depth < 3) {
                const QByteArray group = chance(800) ? "g" : "p:g";
                const int inside = room - 2 * int(group.size()) - 5;
                if (inside > 8)
                    piece = "<" + group + ">" + content(between(8, inside), depth + 1) + "</" + group + ">";
            } else if (kind < 95) {
                const QByteArrayList asides = {"<!-- <rect a0='1'/> &e0; -->", "<![CDATA[<rect/>&e0;]]>",
                                               "<?note <g a0='1' ?>"};
                piece = pick(asides);
            } else if (mistaken(Mistake::Undeclared)) {
                piece = "&u0;";
            } else if (mistaken(Mistake::Ring)) {
                const QVector<int> rings = before(int(m_entities.size()), {Kind::Ring});
                if (!rings.isEmpty())
                    piece = reference(m_entities[pick(rings)].name);
            }
            if (piece.isEmpty() || piece.size() > room) {
                ++misses;
                continue;
            }
            text += piece;
        }
        return text;
    }

    QRandomGenerator m_random;
    const DoctypeFiles::Knobs& m_knobs;
    bool m_external = false; ///< whether the DTD has an external subset, which the reader does not read
    Mistake m_mistake = Mistake::None;
    QVector<Entity> m_entities;
    QHash<QByteArray, int> m_index; ///< of the entities, by name
    QVector<List> m_lists;
};

} // namespace

DoctypeFiles::DoctypeFiles() = default;

DoctypeFiles::DoctypeFiles(const Knobs& knobs) : m_knobs(knobs) {}

QByteArray DoctypeFiles::file(quint32 seed) const
{
    // A DTD that leaves no room for a body is written again, of fewer declarations.
    Knobs knobs = m_knobs;
    for (quint32 attempt = 0; attempt < 4; ++attempt) {
        const QByteArray file = Writer(seed ^ (attempt * 0x9e3779b9u), knobs).file();
        if (!file.isEmpty() && file.size() <= knobs.mostBytes)
            return file;
        knobs.mostEntities /= 2;
        knobs.mostDefinitions /= 2;
    }
    return "<!DOCTYPE svg [\n]>\n<svg/>\n";
}
