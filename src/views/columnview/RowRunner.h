#pragma once

#include <QMap>
#include <QModelIndex>
#include <QRunnable>
#include <QVariant>

class tyxQuickColumnViewRow;

/// What a fetch hands to its row.
struct RowRunnerResults
{
    unsigned int request = 0;
    QMap<int, QVariant> itemData;
    int rowIndex = -1;
};

/// One fetch of a row's data on a pool thread. The row waits for its runners before it dies.
class RowRunner : public QObject, public QRunnable
{
    Q_OBJECT

public:
    /// Sleeps `fetchDelay` milliseconds before the fetch, or a random 16 to 256 if that is negative.
    RowRunner(tyxQuickColumnViewRow* row, unsigned int request, int fetchDelay);
    ~RowRunner() override;

    void run() override;

signals:
    void finished();

private:
    tyxQuickColumnViewRow* const m_row;
    const unsigned int m_request;
    const int m_fetchDelay;
    const int m_rowIndex;
    const QAbstractItemModel* const m_model;
    const QModelIndex m_modelIndex;
    bool m_hasRun = false;
};
