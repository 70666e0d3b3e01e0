#pragma once

#include <QProcess>

namespace tyxtest {

/// Use this in place of QProcess: it never sends a signal. QProcess kills its child when it is destroyed,
/// and after a failed fork it can take -1, which means every process of the user, for that child's id.
/// A child that a failed test leaves running ends with the test's X server.
class ChildProcess : public QProcess
{
public:
    ~ChildProcess() override { setProcessState(NotRunning); }

    void kill() = delete;
    void terminate() = delete;

private:
    using QProcess::close;
};

} // namespace tyxtest
