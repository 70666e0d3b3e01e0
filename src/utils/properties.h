#pragma once

#include <utility>

namespace tyxUtils {

/// Stores the value if it differs from the field, and says whether it did.
template <typename Field, typename Value>
bool assign(Field& field, Value&& value)
{
    if (field == value)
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
