#pragma once

#include <QStringView>

namespace tyxsvg {

/// A position in an attribute's value. The value is a slice of the XML reader's buffer, with no terminator:
/// whatever reads it goes through here, and so cannot run on into the next attribute.
class TextCursor
{
public:
    explicit TextCursor(QStringView text) : m_next(text.begin()), m_end(text.end()) {}

    bool atEnd() const { return m_next == m_end; }
    QStringView rest() const { return {m_next, m_end}; }

    /// 0 at the end.
    char16_t peek() const { return atEnd() ? 0 : m_next->unicode(); }
    /// 0 at the end.
    char16_t take() { return atEnd() ? 0 : (m_next++)->unicode(); }
    bool atDigit() const { return peek() >= u'0' && peek() <= u'9'; }

    /// Steps over the character if it comes next.
    bool skip(char16_t character)
    {
        if (atEnd() || m_next->unicode() != character)
            return false;
        ++m_next;
        return true;
    }

    /// Steps over the word if it comes next.
    bool skip(QStringView word)
    {
        if (!rest().startsWith(word))
            return false;
        m_next += word.size();
        return true;
    }

    void skipSpace()
    {
        while (!atEnd() && m_next->isSpace())
            ++m_next;
    }

    /// Steps over white space with at most one comma in it.
    void skipSeparator()
    {
        skipSpace();
        if (skip(u','))
            skipSpace();
    }

    /// Continues where a cursor over a part of the same text has got to.
    void catchUpWith(const TextCursor& other) { m_next = other.m_next; }

private:
    const QChar* m_next;
    const QChar* m_end;
};

} // namespace tyxsvg
