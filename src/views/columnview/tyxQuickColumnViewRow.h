#pragma once

#include "views/columnview/RowRunner.h"

#include <QMutex>
#include <QPointer>
#include <private/qquickrectangle_p.h>

#include <atomic>
#include <exception>
#include <vector>

class QThreadPool;
class tyxQuickColumnView;
class tyxQuickColumnViewCell;
class tyxQuickColumnViewColumn;

/// TYXColumnViewRow: shows one model row at a time, from a copy of its data, in one cell per column.
/// With a thread pool the data is fetched there, and the row is not valid until it has arrived.
class tyxQuickColumnViewRow : public QQuickRectangle
{
    Q_OBJECT
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(bool isCurrentRow READ isCurrentRow NOTIFY isCurrentRowChanged)
    Q_PROPERTY(bool isSelectedRow READ isSelectedRow NOTIFY isSelectedRowChanged)
    Q_PROPERTY(int fetchDelay READ fetchDelay WRITE setFetchDelay NOTIFY fetchDelayChanged)

public:
    struct NoDelegate : std::exception
    {
        const char* what() const noexcept override;
    };

    struct InvalidDelegate : std::exception
    {
        const char* what() const noexcept override;
    };

    explicit tyxQuickColumnViewRow(QQuickItem* parent = nullptr, QThreadPool* threadPool = nullptr);
    /// Blocks until the row's fetches have ended.
    ~tyxQuickColumnViewRow() override;

    /// -1 while the row is not in use.
    int index() const { return m_index; }
    /// Whether the data of the current index has arrived.
    bool valid() const { return m_valid; }
    bool isCurrentRow() const { return m_isCurrentRow; }
    bool isSelectedRow() const { return m_isSelectedRow; }
    int fetchDelay() const { return m_fetchDelay; }
    QAbstractItemModel* model() const { return m_model; }
    QModelIndex modelIndex() const { return m_modelIndex; }

    void setIndex(int index);
    void setValid(bool valid);
    void setIsCurrentRow(bool current);
    void setIsSelectedRow(bool selected);
    void setFetchDelay(int milliseconds);
    /// Also of the cells.
    void setHeight(double height);
    void setColumnView(tyxQuickColumnView* view) { m_columnView = view; }
    /// The first pool stays.
    void setThreadPool(QThreadPool* threadPool);
    /// Makes the cells, and so may throw NoDelegate or InvalidDelegate.
    void setModel(QAbstractItemModel* model);
    void updateRoleIds();
    /// Hides and empties the row, ready for another index.
    void reset();

    // Data

    /// Fetches the data of the current index.
    void updateData();
    QVariant dataForRole(const QString& roleName) const;
    void setData(const QMap<int, QVariant>& data);
    /// Writes to the model. False if that does not list the role or refuses.
    bool setData(const QVariant& value, const QString& roleName);

    // Fetches on the thread pool

    /// Gives up the running fetch and any result that has not been applied yet.
    void stopRunner();
    void waitForRunners() const;
    // These five may be called from any thread.
    void addRunnerResult(const RowRunnerResults& result);
    bool isWaitingFor(const RowRunner* runner) const;
    /// Adds the result unless the runner has been given up, and says whether it did.
    bool handIn(const RowRunner* runner, RowRunnerResults result);
    void removeRunner(RowRunner* runner);
    void decrementRunnerCount() { --m_runnerCount; }

    // Cells

    /// A copy, and a const one, so that a loop over it survives what the cells' handlers do and never
    /// detaches.
    const QList<tyxQuickColumnViewCell*> cells() const { return m_cells; }
    virtual void initializeCells();
    /// Throws NoDelegate or InvalidDelegate.
    void createCellForColumn(tyxQuickColumnViewColumn* column);
    void removeCellForColumn(tyxQuickColumnViewColumn* column);
    void clearCells();
    void hideCells();
    void updateCellData();
    void updateCellData(const QString& role);
    void updateCellsHeight(double height);

public slots:
    /// Applies the newest of the results that were handed in for the current index.
    void onNewData();
    /// Asks the model, not the row's copy.
    QMap<int, QVariant> getData() const;
    QString getStringData(int role) const { return m_data.value(role).toString(); }
    bool getBoolData(int role) const { return m_data.value(role).toBool(); }
    int getIntData(int role) const { return m_data.value(role).toInt(); }

signals:
    void indexChanged();
    void isCurrentRowChanged();
    void isSelectedRowChanged();
    void fetchDelayChanged();
    void validChanged();
    void dataChanged();

protected:
    const QMap<int, QVariant>& fetchedData() const { return m_data; }

protected slots:
    void cellDelegateChanged();

private:
    void startRunner();
    void applyData(const QMap<int, QVariant>& data);

    int m_index = -1;
    bool m_valid = false;
    bool m_isCurrentRow = false;
    bool m_isSelectedRow = false;
    tyxQuickColumnView* m_columnView = nullptr;
    QPointer<QAbstractItemModel> m_model;
    QModelIndex m_modelIndex;
    QHash<QString, int> m_roleIds;
    QMap<int, QVariant> m_data;
    /// Moves on whenever data on its way is out of date.
    unsigned int m_generation = 0;
    QList<tyxQuickColumnViewCell*> m_cells;

    QThreadPool* m_threadPool;
    int m_fetchDelay = 0;
    unsigned int m_requestCounter = 0;
    std::atomic<int> m_runnerCount{0};
    /// Guards the two members below.
    mutable QMutex m_mutex;
    RowRunner* m_currentRunner = nullptr;
    std::vector<RowRunnerResults> m_pendingResults;
};
