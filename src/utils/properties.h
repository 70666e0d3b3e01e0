#pragma once

#include <QVariant>

#include <utility>

namespace tyxUtils {

template <typename Field, typename Value>
bool isSame(const Field& field, const Value& value)
{
    return field == value;
}

/// QVariant's own comparison converts, and so takes `true` for any text.
inline bool isSame(const QVariant& field, const QVariant& value)
{
    return field.userType() == value.userType() && field == value;
}

/// Stores the value if it differs from the field, and says whether it did.
template <typename Field, typename Value>
bool assign(Field& field, Value&& value)
{
    if (isSame(field, value))
        return false;
    field = std::forward<Value>(value);
    return true;
}

/// The usual property setter: stores a new value, then emits the owner's signal. Says whether it did.
template <typename Owner, typename Sender, typename Field, typename Value>
bool setAndNotify(Owner* owner, Field& field, Value&& value, void (Sender::*changed)())
{
    if (!assign(field, std::forward<Value>(value)))
        return false;
    (owner->*changed)();
    return true;
}

} // namespace tyxUtils
