#pragma once

#include "svg/parser/EntitySizes.h"

class QIODevice;

namespace tyxsvg {

/// Looks over the characters of a file before the XML reader is given them, for what would keep the reader
/// busy or fill the memory: an element with a flood of attributes, which the reader checks for repeated names
/// in quadratic time, and entities that stand for more text than a drawing may hold. The reader expands them
/// all, in attribute values, text and the defaults of the DTD, before the budget of the drawing sees any of
/// it.
///
/// It knows as much of XML as it takes to tell start tags from comments, character data, processing
/// instructions and the DTD.
class MarkupScan
{
public:
    static constexpr int kMostAttributes = 1000; ///< in one element
    static constexpr qint64 kLongestEntity = 4096;
    /// The more references a file holds, the shorter the entities have to be.
    static constexpr qint64 kMostCharactersFromEntities = 16'000'000;

    /// Takes the next piece of the file.
    void feed(const QString& text);
    bool hasTooManyAttributes() const { return m_crowdedLine > 0; }
    /// Why the reader should not be given the file; empty if it may. Final once the last piece is in.
    QString refusal() const;

private:
    enum class State { Text, Opening, Tag, Literal, Comment, CharacterData, Instruction, Doctype };

    /// Counts the lines and ampersands in the characters `from` to `to`, and returns `to`.
    int count(const QString& text, int from, int to);
    void step(QChar c);
    void open(QChar c);
    void enter(State state);
    void endDeclaration();

    State m_state = State::Text;
    State m_context = State::Text; ///< Text, or Doctype while inside the DTD
    QString m_opening;             ///< what follows a "<" until it tells what it opens
    QChar m_quote;
    QChar m_previous[2];
    int m_depth = 0; ///< of brackets in the DTD
    bool m_inEntity = false;
    QString m_declaration;

    qint64 m_line = 1;
    qint64 m_tagLine = 1;
    int m_values = 0; ///< of the open tag
    qint64 m_crowdedLine = 0;
    qint64 m_ampersands = 0;
    EntitySizes m_entities;
};

/// Scans the device through, decoded as the reader would decode it, and puts it back where it was. A device
/// that cannot be read twice is not looked at.
QString refusalOf(QIODevice* device);

} // namespace tyxsvg
