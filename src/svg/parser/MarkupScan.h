#pragma once

#include "svg/parser/EntitySizes.h"
#include "svg/parser/NameHashes.h"

namespace tyxsvg {

/// Looks over the characters of a file before the XML reader is given them, for what would keep the reader
/// busy or fill the memory: an element with a flood of attributes, which the reader checks for repeated names
/// in quadratic time; a DTD that defines many attributes, which the reader compares with one another and with
/// every attribute of the file; references to entities that stand for more text than a drawing may hold; and
/// names that the tables of entities would not tell apart in reasonable time.
/// The reader replaces references in text, attribute values and the defaults of the DTD before the budget of
/// the drawing sees any of it.
///
/// It knows as much of XML as it takes to tell tags, text and attribute values from comments, character
/// data, processing instructions and the declarations of the DTD, and it takes time linear in the text.
class MarkupScan
{
public:
    /// Of one element, counting the defaults that the DTD gives it.
    static constexpr int kMostAttributes = 1000;
    /// In the DTD. The reader looks through all of them for every attribute and every element of the file.
    static constexpr int kMostAttributeDefinitions = 100;
    /// The characters that one reference stands for, with every reference inside it replaced.
    static constexpr qint64 kLongestEntity = 4096;
    /// The characters that all references stand for together.
    static constexpr qint64 kMostCharactersFromEntities = 16'000'000;

    /// An element that comes of a reference lies within the reference's characters, which leave no room for
    /// more attributes than the bound: the reader refuses a tag that is begun in one entity and ended outside
    /// it, and an attribute takes five characters at the least, as in ` a=''`.
    static_assert(kLongestEntity / 5 + kMostAttributeDefinitions <= kMostAttributes);

    /// Scans the text through.
    explicit MarkupScan(const QString& text);

    /// Why the reader should not be given the text; empty if it may.
    const QString& refusal() const { return m_refusal; }
    /// The characters that the references stand for, all together.
    qint64 charactersFromEntities() const { return m_fromEntities; }

private:
    QChar at(int i) const { return m_text.at(i); }
    bool startsWith(int i, QLatin1String text) const { return m_text.midRef(i, text.size()) == text; }
    int skipSpace(int i) const;
    QStringView nameAt(int& i) const;
    int value(int i);
    int skipPast(QLatin1String end, int from) const;
    int lineOf(int position) const;
    void refuse(const QString& reason);
    bool admitName(QStringView name, int declaration);

    int markup(int at);
    int tag(int at);
    int doctype(int at);
    int internalSubset(int at);
    int entityDeclaration(int at);
    int attributeList(int at);
    int declaration(int at) const;
    /// Notes the references among the characters `from` to `to`.
    void references(int from, int to);
    void measureEntities();

    const QString& m_text;
    const int m_size;
    int m_nextAmpersand = -1; ///< of the text, at or after where the last search started
    EntitySizes m_entities;
    QHash<QStringView, int> m_defaults; ///< the attributes that the DTD gives a default, by element name
    NameHashes m_names;                 ///< of the entities and of the elements that the DTD gives defaults
    int m_definitions = 0;
    qint64 m_fromEntities = 0;
    QString m_refusal;
};

} // namespace tyxsvg
