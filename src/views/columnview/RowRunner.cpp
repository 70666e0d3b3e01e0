#include "views/columnview/RowRunner.h"

#include "utils/sleep.h"
#include "views/columnview/tyxQuickColumnViewRow.h"

#include <cstdlib>

namespace {

constexpr int kRandomDelaySteps = 16;
constexpr unsigned long kRandomDelayStepMs = 16;

} // namespace

RowRunner::RowRunner(tyxQuickColumnViewRow* row, unsigned int request, int fetchDelay)
    : m_row(row),
      m_request(request),
      m_fetchDelay(fetchDelay),
      m_rowIndex(row->index()),
      m_model(row->model()),
      m_modelIndex(row->modelIndex())
{}

RowRunner::~RowRunner()
{
    // After run() a pool may hold its own lock here, which the row takes inside the one that this needs.
    if (!m_hasRun)
        m_row->removeRunner(this);
    m_row->decrementRunnerCount();
}

void RowRunner::run()
{
    if (m_fetchDelay < 0)
        tyxUtils::thread::msleep((std::rand() % kRandomDelaySteps + 1) * kRandomDelayStepMs);
    else if (m_fetchDelay > 0)
        tyxUtils::thread::msleep(m_fetchDelay);

    if (m_row->isWaitingFor(this) &&
        m_row->handIn(this, {m_request, m_model->itemData(m_modelIndex), m_rowIndex}))
        emit finished();
    m_row->removeRunner(this);
    m_hasRun = true;
}
