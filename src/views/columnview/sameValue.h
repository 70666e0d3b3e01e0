#pragma once

#include <QVariant>

namespace tyxColumnView {

/// QVariant's own comparison converts, and so takes "007" for 7 and "yes" for true.
inline bool sameValue(const QVariant& a, const QVariant& b)
{
    return a.userType() == b.userType() && a == b;
}

} // namespace tyxColumnView
