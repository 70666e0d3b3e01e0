#pragma once

#include "svg/parser/EntitySizes.h"
#include "svg/parser/NameHashes.h"

namespace tyxsvg {

/// Looks over the characters of a file before the XML reader is given them, for what would keep the reader
/// busy or fill the memory: an element with a flood of attributes, which the reader checks for repeated names
/// in quadratic time, also one that comes of an entity; a DTD that defines many attributes, which the reader
/// compares with one another and with every attribute of the file, or declares a flood of entities;
/// references to entities, and defaults that the DTD gives the elements, that stand for many times the text
/// of the file; and names that the tables of entities would not tell apart in reasonable time. The reader
/// replaces references in text, attribute values and the defaults of the DTD, and gives the elements their
/// defaults, before the budget of the drawing sees any of it.
///
/// It knows as much of XML as it takes to tell tags, text and attribute values from comments, character
/// data, processing instructions and the declarations of the DTD, and it takes time linear in the text.
class MarkupScan
{
public:
    /// Of one element, counting the defaults that the reader gives it. The reader compares each attribute
    /// with those before it: elements of this many cost a load three to four times what elements of ten do
    /// over the same characters, where real ones have a few dozen.
    static constexpr int kMostAttributes = 100;
    /// In the DTD. The reader looks through all of them for every attribute and every element of the file,
    /// so a look through the elements that they name costs no more, however the names hash.
    static constexpr int kMostAttributeDefinitions = 100;
    /// Declared in the DTD. The reader keeps a table of them that costs it far more than their characters.
    static constexpr int kMostEntities = 10'000;
    /// Of the entity names that share one value of Qt's hash, which each reference to one of them looks
    /// through. A counter of kMostEntities names in 22 or more of the characters of names has at most three
    /// places, and of the words of three such characters at most 9 add up alike (see NameHashes).
    static constexpr int kMostEntityNamesOfOneHash = 16;
    /// The characters that one reference stands for, with every reference inside it replaced.
    static constexpr qint64 kLongestEntity = 4096;
    /// The values that the reader reads to replace all references together, with the defaults that the DTD
    /// adds to the elements written out in their tags, come to at most this many times the characters of the
    /// file, and kEntityAllowance more: the reader then reads at most about five times what the file holds.
    static constexpr qint64 kEntityGrowth = 4;
    static constexpr qint64 kEntityAllowance = 1'000'000;
    /// What the references and defaults of a file of so many characters may come to.
    static constexpr qint64 mostFromEntities(qint64 characters)
    {
        return kEntityGrowth * characters + kEntityAllowance;
    }

    /// Scans the text through.
    explicit MarkupScan(const QString& text);

    /// Why the reader should not be given the text; empty if it may.
    const QString& refusal() const { return m_refusal; }
    /// The characters that the references stand for, all together.
    qint64 charactersFromEntities() const { return m_fromEntities; }
    /// The characters that the DTD's defaults add to the elements, all together, written out as the tags
    /// would hold them.
    qint64 charactersFromDefaults() const { return m_fromDefaults; }

private:
    /// The first definition of an attribute for the elements of one name.
    struct Default
    {
        qint64 characters = 0; ///< that its default adds to an element, written out; none if it adds none
        int place = -1;        ///< among the defaults that the reader gives, if it gives this one
    };
    /// What the DTD defines of the attributes of the elements of one name.
    struct Defaults
    {
        int given = 0;         ///< the defaults that the reader gives an element that gives none of them
        qint64 characters = 0; ///< that the defaults add to such an element
        QHash<QStringView, Default> attributes;
    };

    /// Scans the value of an entity that the file refers to, for the elements that the reader makes of it.
    MarkupScan(const QString& value, const QHash<QStringView, Defaults>& defaults);

    void scan();
    QChar at(int i) const { return m_text.at(i); }
    bool startsWith(int i, QLatin1String text) const { return m_text.midRef(i, text.size()) == text; }
    int skipSpace(int i) const;
    QStringView nameAt(int& i) const;
    QStringView attributeBefore(int from, int quote) const;
    int value(int i);
    int skipPast(QLatin1String end, int from) const;
    int lineOf(int position) const;
    void refuse(const QString& reason);
    bool admitName(NameHashes& table, QStringView name, int declaration);

    int markup(int at);
    int tag(int at);
    int doctype(int at);
    int internalSubset(int at);
    int entityDeclaration(int at);
    int attributeList(int at);
    int declaration(int at) const;
    /// Notes the references among the characters `from` to `to`, of content or of an attribute's value.
    void references(int from, int to, bool inContent);
    void measureEntities();
    void refuseTooMuchFromEntities();

    const QString& m_text;
    const int m_size;
    int m_nextAmpersand = -1; ///< of the text, at or after where the last search started
    EntitySizes m_entities;
    QHash<QStringView, Defaults> m_defaults; ///< by element name
    NameHashes m_entityNames{kMostEntityNamesOfOneHash};
    int m_definitions = 0;
    int m_declarations = 0;   ///< of entities
    int m_mostAttributes = 0; ///< of an element, with its defaults
    qint64 m_fromEntities = 0;
    qint64 m_fromDefaults = 0;
    qint64 m_readFromLiterals = 0; ///< of the entities that the references of the DTD's literals lead to
    QString m_refusal;
};

} // namespace tyxsvg
