#pragma once

#include <QMatrix>
#include <QStringView>

namespace tyxsvg {

/// The product of the items up to the first one that is malformed or takes the matrix out of range.
QMatrix parseTransformList(QStringView text);

} // namespace tyxsvg
