#pragma once

#include <QStringList>

/// Takes the warnings in place of the usual handler while it lives, so that a test can count them. Messages
/// of the other kinds go on to that handler, so that an unexpected critical message still fails the test.
class WarningLog
{
public:
    WarningLog();
    ~WarningLog();
    Q_DISABLE_COPY(WarningLog)

    QStringList messages() const;

private:
    QtMessageHandler m_previous;
};
