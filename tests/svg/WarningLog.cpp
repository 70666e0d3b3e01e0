#include "WarningLog.h"

namespace {

QStringList warnings;

void takeWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

} // namespace

WarningLog::WarningLog() : m_previous(qInstallMessageHandler(takeWarning))
{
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
