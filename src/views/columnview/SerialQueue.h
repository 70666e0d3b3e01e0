#pragma once

#include <QScopedValueRollback>

#include <functional>
#include <utility>
#include <vector>

namespace tyxColumnView {

/// Keeps jobs from running inside one another.
///
/// Whatever touches a row runs the delegate's handlers, and they may scroll, edit the model or replace it.
/// The work that this asks for waits until the running job is done, and runs before the outermost call
/// returns.
class SerialQueue
{
public:
    template <typename Job>
    void run(Job job)
    {
        if (m_running) {
            m_waiting.emplace_back(std::move(job));
            return;
        }
        const QScopedValueRollback<bool> running(m_running, true);
        job();
        while (!m_waiting.empty()) {
            for (const auto& waiting : std::exchange(m_waiting, {}))
                waiting();
        }
    }

private:
    bool m_running = false;
    std::vector<std::function<void()>> m_waiting;
};

} // namespace tyxColumnView
