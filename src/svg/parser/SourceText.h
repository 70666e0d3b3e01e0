#pragma once

#include "svg/parser/Budget.h"

#include <QString>

class QIODevice;

namespace tyxsvg {

/// The characters of a file, decoded once. The scan looks them over and the XML reader is given them as they
/// are, with its encoding fixed, so that the two cannot see different characters.
///
/// The encoding is the one that a byte-order mark or the first bytes call for, as the reader takes it, unless
/// an XML declaration at the very start names another.
struct SourceText
{
    /// A file of more could not be a drawing within the budget.
    static constexpr qint64 kMostCharacters = Budget::kMostCharacters;
    /// No encoding takes more bytes for a character. A file this big is refused before it is read, and a
    /// pipe once it has given this many.
    static constexpr qint64 kMostBytes = 4 * kMostCharacters;

    /// Reads the device from where it stands to its end, or for a pipe or socket, until it has nothing more
    /// to give or has given more than kMostBytes. Refuses bytes that the decoder finds wrongly encoded, as
    /// the XML reader does.
    static SourceText read(QIODevice* device);
    static SourceText read(const QByteArray& contents);

    /// The line of the character at `position`, counted as the XML reader counts them: each of "\n", "\r\n"
    /// and "\r" ends one.
    static int lineAt(const QString& text, int position);

    QString text;
    QString refusal; ///< Why the file cannot be read; the text is then empty.
    int line = 0;    ///< Where the refusal stands, if it does not say so itself.
};

} // namespace tyxsvg
