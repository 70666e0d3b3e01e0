#pragma once

#include <QStringView>

#include <optional>

namespace tyxsvg {

/// A row of a table that says what a word means.
template <typename T>
struct Keyword
{
    QStringView word;
    T meaning;
};

/// Matches exactly and case-sensitively.
template <typename T, size_t N>
std::optional<T> lookUp(const Keyword<T> (&table)[N], QStringView word)
{
    for (const Keyword<T>& row : table) {
        if (row.word.size() == word.size() && row.word.back() == word.back() && row.word == word)
            return row.meaning;
    }
    return std::nullopt;
}

} // namespace tyxsvg
