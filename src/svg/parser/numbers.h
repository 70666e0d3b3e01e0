#pragma once

#include "svg/parser/TextCursor.h"

#include <QVarLengthArray>
#include <QVector>

namespace tyxsvg {

using NumberArray = QVarLengthArray<qreal, 8>;

bool canStartNumber(const TextCursor& text);

/// Reads as much of a number as there is; 0 if that has no digit. Saturates at kLargestNumber.
qreal scanNumber(TextCursor& text);

/// The number at the start of the text; what follows it is ignored.
qreal stringRefToNumber(QStringView text);

/// Reads numbers that are separated by white space, one comma, both or nothing, and appends them.
void scanNumberArray(TextCursor& text, NumberArray& numbers);
QVector<qreal> scanNumberList(TextCursor& text);

} // namespace tyxsvg
