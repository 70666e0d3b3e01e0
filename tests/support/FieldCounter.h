#pragma once

#include <QtGlobal>

namespace tyxtest {

/// Counts the distance fields that any SVG cache makes while it lives, by the message that announces each,
/// and keeps those messages out of the log. There can be one at a time.
class FieldCounter
{
public:
    FieldCounter();
    ~FieldCounter();

    /// How many were made since the last call.
    int take();

private:
    Q_DISABLE_COPY(FieldCounter)
};

} // namespace tyxtest
