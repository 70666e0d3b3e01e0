/*
 * Swaps Qt's message handler for one that gathers warnings in a single list, which each new log
 * empties, and puts the former handler back at the end.
 */
#include "WarningLog.h"

namespace {

QStringList warnings;
QtMessageHandler passOn = nullptr; ///< what the outermost log took the place of

void takeWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg)
        warnings << message;
    else
        passOn(type, context, message);
}

} // namespace

WarningLog::WarningLog() : m_previous(qInstallMessageHandler(takeWarning))
{
    // A nested log finds takeWarning installed already; kept in passOn, it would call itself
    // without end.
    if (m_previous != takeWarning)
        passOn = m_previous;
    warnings.clear();
}

WarningLog::~WarningLog()
{
    qInstallMessageHandler(m_previous);
}

QStringList WarningLog::messages() const
{
    return warnings;
}
