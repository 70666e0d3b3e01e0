#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace tyxsvg {

/// The only white space of XML. Qt calls more characters space, but the reader takes them into names.
inline bool isXmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

/// Reads a reference "&name;" at `next`, and moves `next` past it, or to where it turns out to be none: the
/// reader's names end at white space and at the characters of markup. The name, which starts with "#" for a
/// character; null if there is no reference.
QStringView takeReference(const QChar*& next, const QChar* end);

/// Past the comment, character data or instruction that begins at `at`, where the reader reads content: the
/// end, if it does not end. Null if none begins there.
const QChar* pastAside(const QChar* at, const QChar* end);

/// The general entities that a DTD declares, how often a file refers to each where the XML reader replaces
/// the reference, and how many characters each reference stands for once every reference inside it has been
/// replaced in turn, as the reader replaces them. What the reader reads to replace a reference can be far
/// more than what the reference stands for: an entity of a thousand references to an empty one stands for
/// nothing, and the reader reads each of them.
class EntitySizes
{
public:
    /// What a size saturates at: an entity that refers to itself stands for this many characters.
    static constexpr qint64 kUnbounded = qint64(1) << 50;
    /// Of two sizes, each at most kUnbounded.
    static qint64 sum(qint64 a, qint64 b);

    /// What the reader makes of the elements in a value that it reads as content.
    struct Elements
    {
        qint64 added = 0;       ///< to the file's characters, besides those of the value
        int mostAttributes = 0; ///< of one element
    };

    /// What the references of a file stand for.
    struct Expansion
    {
        qint64 characters = 0; ///< of all references together
        qint64 read = 0;       ///< of the values that the reader reads to replace them, all together
        qint64 longest = 0;    ///< of one reference
        int longestAt = -1;    ///< where the first reference to that entity stands in the text
        /// What the visitor gives for the values, once for each time the reader reads one as content: of its
        /// elements, the most attributes of one, and where the first reference that leads to it stands.
        Elements elements;
        int mostAttributesAt = -1;
    };

    /// The names and values are characters of `text`, which must outlive this.
    explicit EntitySizes(const QString& text) : m_text(text) {}

    /// An entity whose value is the characters `from` to `to` of the text, as they stand in its literal. Only
    /// the first declaration of a name counts, and the five entities that XML itself declares cannot be
    /// declared again.
    void declare(QStringView name, int from, int to);
    /// An external entity, which the reader does not fetch: it stands for nothing.
    void declareExternal(QStringView name);
    /// A reference at `position` of the text that the reader replaces, in content, where it reads the value
    /// as elements and text, or in the value of an attribute, where it reads it as characters. One to a name
    /// not declared before it stays as it is written, or the reader refuses it.
    void refer(QStringView name, int position, bool inContent);

    /// A literal of the DTD as the value of an attribute, with its references to the entities declared so far
    /// replaced, as the reader replaces them where it reads the literal.
    struct Literal
    {
        qint64 size = 0; ///< of the value
        qint64 read = 0; ///< of the values of the entities that the reader reads to replace the references
    };
    Literal attributeValue(QStringView literal);

    /// Gives each value that a reference of the file leads to and that holds a "<", as the reader keeps it;
    /// it returns what the reader makes of the elements there, where it reads the value as content.
    using Visitor = std::function<Elements(const QString& value)>;
    Expansion measure(const Visitor& visit);

private:
    /// A reference to a general entity in the value of another. There may be as many as a third of the
    /// characters of the file: this is all that is kept of one.
    struct Reference
    {
        quint32 at : 31; ///< of its "&" in the value
        /// Whether it stands outside the value's markup, so that the reader makes elements of what it stands
        /// for where it reads the value as content. In a tag it is in the value of an attribute, and in a
        /// comment, character data or an instruction the reader does not replace it there.
        quint32 inContent : 1;
        int entity = -1; ///< once its name is found declared; a name declared stays so
    };

    struct Entity
    {
        int from; ///< of the value in the text, where no character reference makes it differ from its literal
        int to;
        QString replaced; ///< the value, where character references do
        int size = 0;     ///< of the value
        qint64 plain = 0; ///< characters of the value that are no reference to an entity
        bool holdsMarkup = false;
        std::vector<Reference> inside;
        qint64 references = 0; ///< to it, that the reader replaces
        int firstReference = -1;
        qint64 referencesInContent = 0;
        int firstReferenceInContent = -1;
    };

    /// What one reference to an entity stands for, once every reference inside it has been replaced, with the
    /// entities declared when it was measured.
    struct Measured
    {
        qint64 size;
        qint64 read;       ///< of the values that the reference leads to, its own among them
        Elements elements; ///< of the values that the reference leads to, where it stands in content
        /// Whether a reference that it leads to stayed as written for want of a declaration, which a later
        /// one may give: then it holds only as long as no entity has been declared since.
        bool open;
        int declared; ///< the entities declared when it was measured
    };
    static constexpr Measured kNotMeasured = {-2, 0, {0, 0}, false, 0};
    static constexpr qint64 kMeasuring = -1; ///< the size of one that the walk is inside of

    void add(QStringView name, int from, int to);
    /// A null visitor is given nothing.
    Measured measure(int entity, std::vector<Measured>& measured, const Visitor& visit);
    bool holds(const Measured& measured) const;
    QStringView valueOf(const Entity& entity) const;
    QStringView nameOf(const Entity& from, const Reference& reference) const;

    const QString& m_text;
    QHash<QStringView, int> m_index;
    std::vector<Entity> m_entities;
    std::vector<Measured> m_measuredSoFar; ///< of the entities that literals of the DTD have led to
};

} // namespace tyxsvg
