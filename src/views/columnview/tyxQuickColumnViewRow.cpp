/*
 * Shows one model row through a set of cells, working from a copy of its data. A new index leads
 * to updateData(), which marks the row not valid and then reads the model at once or starts a
 * RowRunner on the pool. Results from the pool wait in m_pendingResults until onNewData() picks
 * one. Both ways end in applyData(), which stores the copy, marks the row valid and refreshes the
 * cells. m_generation lets a call notice that a signal handler has overtaken it. The view must be
 * set before the model, or setModel() makes no cells.
 */
#include "views/columnview/tyxQuickColumnViewRow.h"

#include "utils/properties.h"
#include "utils/sleep.h"
#include "utils/tyxQuickUtils.h"
#include "views/columnview/contexts.h"
#include "views/columnview/tyxQuickColumnView.h"
#include "views/columnview/tyxQuickColumnViewCell.h"

#include <QThreadPool>

#include <algorithm>
#include <memory>

using tyxUtils::setAndNotify;
using Cell = tyxQuickColumnViewCell;
using Column = tyxQuickColumnViewColumn;
using Row = tyxQuickColumnViewRow;

namespace {

bool sameData(const QMap<int, QVariant>& a, const QMap<int, QVariant>& b)
{
    // The sizes are compared first because std::equal reads as many elements of b as a has.
    return a.size() == b.size() && std::equal(a.keyBegin(), a.keyEnd(), b.keyBegin()) &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](const QVariant& x, const QVariant& y) { return tyxUtils::isSame(x, y); });
}

/// Later, because the cell may be inside one of its own handlers.
void retire(Cell* cell)
{
    // Detached at once, because deleteLater() leaves the cell alive until control is back in the
    // event loop.
    cell->setColumn(nullptr);
    cell->setRow(nullptr);
    cell->deleteLater();
}

} // namespace

const char* tyxQuickColumnViewRow::NoDelegate::what() const noexcept
{
    return "tyxQuickColumnViewColumn has a null delegate";
}

const char* tyxQuickColumnViewRow::InvalidDelegate::what() const noexcept
{
    return "tyxQuickColumnViewColumn delegate is not of type tyxQuickColumnViewCell (TYXColumnViewCell)";
}

tyxQuickColumnViewRow::tyxQuickColumnViewRow(QQuickItem* parent, QThreadPool* threadPool)
    : QQuickRectangle(parent), m_threadPool(threadPool)
{}

tyxQuickColumnViewRow::~tyxQuickColumnViewRow()
{
    // Runners are given a pointer to this row, so it must outlive them: one still queued is taken
    // back, one already started is given up and waited for.
    stopRunner();
    waitForRunners();
    disconnect(this, nullptr, this, nullptr);
    // The list is emptied before the cells die, so whatever their destruction sets off finds no
    // dangling pointers in it.
    qDeleteAll(std::exchange(m_cells, {}));
}

void tyxQuickColumnViewRow::setIndex(int index)
{
    if (!tyxUtils::assign(m_index, index))
        return;
    // Cleared here because updateData() returns early for -1 and would leave the index of the
    // previous row in place.
    m_modelIndex = {};
    updateData();
    emit indexChanged();
}

void tyxQuickColumnViewRow::setValid(bool valid)
{
    setAndNotify(this, m_valid, valid, &Row::validChanged);
}

void tyxQuickColumnViewRow::setIsCurrentRow(bool current)
{
    setAndNotify(this, m_isCurrentRow, current, &Row::isCurrentRowChanged);
}

void tyxQuickColumnViewRow::setIsSelectedRow(bool selected)
{
    setAndNotify(this, m_isSelectedRow, selected, &Row::isSelectedRowChanged);
}

void tyxQuickColumnViewRow::setFetchDelay(int milliseconds)
{
    setAndNotify(this, m_fetchDelay, milliseconds, &Row::fetchDelayChanged);
}

void tyxQuickColumnViewRow::setHeight(double height)
{
    if (height == this->height())
        return;
    QQuickRectangle::setHeight(height);
    updateCellsHeight(height);
}

void tyxQuickColumnViewRow::setThreadPool(QThreadPool* threadPool)
{
    if (!m_threadPool)
        m_threadPool = threadPool;
}

void tyxQuickColumnViewRow::setModel(QAbstractItemModel* model)
{
    if (model == m_model)
        return;
    clearCells();
    m_model = model;
    m_modelIndex = model && model->hasIndex(m_index, 0) ? model->index(m_index, 0) : QModelIndex();
    updateRoleIds();
    initializeCells();
}

void tyxQuickColumnViewRow::updateRoleIds()
{
    m_roleIds.clear();
    if (!m_model)
        return;
    const QHash<int, QByteArray> names = m_model->roleNames();
    for (auto role = names.cbegin(); role != names.cend(); ++role)
        m_roleIds.insert(QString::fromUtf8(role.value()), role.key());
}

void tyxQuickColumnViewRow::reset()
{
    // Goes first: it gives up the running fetch and moves m_generation on, so no late result can
    // refill the row once it has been emptied.
    setIndex(-1);
    setValid(false);
    setIsSelectedRow(false);
    setIsCurrentRow(false);
    setVisible(false);
    setData(QMap<int, QVariant>());
    hideCells();
    m_requestCounter = 0;
}

// Data

void tyxQuickColumnViewRow::updateData()
{
    const unsigned int generation = ++m_generation;
    stopRunner();
    if (!m_model || m_index < 0)
        return;
    setValid(false);
    // A handler of validChanged may have changed the index. If this call holds generation 5 and a
    // nested one made it 6, the nested one has already dealt with the fetch and this one must
    // stop.
    if (generation != m_generation || !m_model)
        return;

    // Past the model's end, as after a removal, the row stays not valid. m_data keeps its old
    // copy, but dataForRole() gives nothing from it.
    m_modelIndex = m_index < m_model->rowCount() ? m_model->index(m_index, 0) : QModelIndex();
    if (!m_modelIndex.isValid())
        return;
    if (m_threadPool)
        startRunner();
    else
        applyData(getData());
}

void tyxQuickColumnViewRow::applyData(const QMap<int, QVariant>& data)
{
    const unsigned int generation = m_generation;
    setData(data);
    if (generation != m_generation)
        return; // a handler has had the row recycled or fetched again
    // Comes after the data is stored, so that handlers of validChanged read the new copy.
    setValid(true);
    updateCellData();
}

QMap<int, QVariant> tyxQuickColumnViewRow::getData() const
{
    // The default itemData() collects just the roles below Qt::UserRole, so a model with roles of
    // its own must override it for them to get here.
    return m_model && m_modelIndex.isValid() ? m_model->itemData(m_modelIndex) : QMap<int, QVariant>();
}

QVariant tyxQuickColumnViewRow::dataForRole(const QString& roleName) const
{
    const auto role = m_roleIds.constFind(roleName);
    if (!m_valid || !m_model || m_index < 0 || role == m_roleIds.cend())
        return {};
    return m_data.value(*role);
}

void tyxQuickColumnViewRow::setData(const QMap<int, QVariant>& data)
{
    if (sameData(data, m_data))
        return;
    m_data = data;
    emit dataChanged();
}

bool tyxQuickColumnViewRow::setData(const QVariant& value, const QString& roleName)
{
    // The row's copy is not touched here. The written value comes back through the model's
    // dataChanged signal, on which the view has the row fetch again.
    const auto role = m_roleIds.constFind(roleName);
    if (!m_model || !m_modelIndex.isValid() || role == m_roleIds.cend())
        return false;
    // A copy: the model's signals come back to this row while it still reads the index.
    return m_model->setData(modelIndex(), value, *role);
}

// Fetches on the thread pool

void tyxQuickColumnViewRow::startRunner()
{
    ++m_runnerCount;
    auto* runner = new RowRunner(this, ++m_requestCounter, m_fetchDelay);
    connect(runner, &RowRunner::finished, this, &Row::onNewData, Qt::QueuedConnection);
    {
        const QMutexLocker lock(&m_mutex);
        // Set before the start, because handIn() refuses a runner that is not the current one and
        // a quick runner could otherwise lose its result.
        m_currentRunner = runner;
    }
    m_threadPool->start(runner);
}

void tyxQuickColumnViewRow::stopRunner()
{
    if (!m_threadPool)
        return;
    std::unique_ptr<RowRunner> takenBack; // outlives the lock, which its destructor takes
    const QMutexLocker lock(&m_mutex);
    m_pendingResults.clear();
    // A runner that has already started cannot be taken back; with the pointer cleared, handIn()
    // turns its result away.
    RowRunner* runner = std::exchange(m_currentRunner, nullptr);
    if (runner && m_threadPool->tryTake(runner))
        takenBack.reset(runner);
}

void tyxQuickColumnViewRow::waitForRunners() const
{
    // Watches the count and not m_currentRunner, since runners that were given up may still be at
    // work.
    while (m_runnerCount > 0)
        tyxUtils::thread::msleep(1);
}

void tyxQuickColumnViewRow::addRunnerResult(const RowRunnerResults& result)
{
    const QMutexLocker lock(&m_mutex);
    m_pendingResults.push_back(result);
}

bool tyxQuickColumnViewRow::isWaitingFor(const RowRunner* runner) const
{
    const QMutexLocker lock(&m_mutex);
    return runner == m_currentRunner;
}

bool tyxQuickColumnViewRow::handIn(const RowRunner* runner, RowRunnerResults result)
{
    // Checking and storing share one lock. After a separate isWaitingFor() the row could give the
    // runner up before its result was stored.
    const QMutexLocker lock(&m_mutex);
    if (runner != m_currentRunner)
        return false;
    m_pendingResults.push_back(std::move(result));
    return true;
}

void tyxQuickColumnViewRow::removeRunner(RowRunner* runner)
{
    const QMutexLocker lock(&m_mutex);
    // An older runner that ends late must not clear its successor.
    if (runner == m_currentRunner)
        m_currentRunner = nullptr;
}

void tyxQuickColumnViewRow::onNewData()
{
    QMutexLocker lock(&m_mutex);
    const std::vector<RowRunnerResults> results = std::exchange(m_pendingResults, {});
    // Released before applyData(), whose handlers may change the index and so reach stopRunner(),
    // which locks the same non-recursive mutex.
    lock.unlock();

    const RowRunnerResults* newest = nullptr;
    for (const RowRunnerResults& result : results) {
        // With the row at index 7 and requests 3 and 4 for 7 and 5 for 8, request 4 is applied.
        // Requests count from 1, so 0 stands for none found yet.
        if (result.rowIndex == m_index && result.request > (newest ? newest->request : 0))
            newest = &result;
    }
    if (newest)
        applyData(newest->itemData);
}

// Cells

void tyxQuickColumnViewRow::initializeCells()
{
    if (!m_model || !m_columnView)
        return;
    for (int i = 0; i < m_columnView->columnCount(); ++i)
        createCellForColumn(m_columnView->columns().at(i));
}

void tyxQuickColumnViewRow::createCellForColumn(Column* column)
{
    // Keeps it to one cell per column, and leaves the column without a cell if one of the checks
    // below throws.
    removeCellForColumn(column);
    if (!column->delegate())
        throw NoDelegate();
    std::unique_ptr<QQuickItem> item(tyxQuickUtils::createItemFromComponent(
        column->delegate(), tyxColumnView::contextForDelegate(this, column->delegate()), {}, false));
    if (!qobject_cast<Cell*>(item.get()))
        throw InvalidDelegate();

    auto* cell = static_cast<Cell*>(item.release());
    // This runs again for the same column whenever its delegate changes; without the unique flag
    // the connections would pile up.
    connect(column, &Column::delegateChanged, this, &Row::cellDelegateChanged, Qt::UniqueConnection);
    cell->setParent(this);
    cell->setParentItem(this);
    cell->setRow(this);
    cell->setColumn(column);
    cell->setHeight(height());
    m_cells.append(cell);
}

void tyxQuickColumnViewRow::cellDelegateChanged()
{
    if (!tyxColumnView::hasLiveContext(this))
        return;
    try {
        // sender() is set only while a signal is being delivered, so this slot must not be called
        // directly.
        createCellForColumn(static_cast<Column*>(sender()));
    } catch (const NoDelegate&) {
        // The column stays empty until it has a delegate again.
    } catch (const InvalidDelegate& error) {
        qFatal("%s", error.what());
    }
}

void tyxQuickColumnViewRow::removeCellForColumn(Column* column)
{
    for (int i = 0; i < m_cells.size(); ++i) {
        if (m_cells.at(i)->column() == column)
            return retire(m_cells.takeAt(i));
    }
}

void tyxQuickColumnViewRow::clearCells()
{
    for (Cell* cell : std::exchange(m_cells, {}))
        retire(cell);
}

void tyxQuickColumnViewRow::hideCells()
{
    for (Cell* cell : cells())
        cell->setVisible(false);
}

void tyxQuickColumnViewRow::updateCellData()
{
    for (Cell* cell : cells())
        cell->followColumnVisibility();
}

void tyxQuickColumnViewRow::updateCellData(const QString& role)
{
    // Can walk the member itself instead of a copy, because the loop ends with the first cell it
    // updates.
    for (Cell* cell : qAsConst(m_cells)) {
        if (cell->role() == role)
            return cell->updateData();
    }
}

void tyxQuickColumnViewRow::updateCellsHeight(double height)
{
    for (Cell* cell : cells())
        cell->setHeight(height);
}
