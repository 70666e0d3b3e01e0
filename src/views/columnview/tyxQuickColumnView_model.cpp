// How the column view follows its model and its selection model.

#include "views/columnview/tyxQuickColumnView.h"

#include "utils/properties.h"

#include <QDebug>

#include <algorithm>
#include <limits>

using Model = QAbstractItemModel;
using Row = tyxQuickColumnViewRow;
using View = tyxQuickColumnView;

namespace {

// As a bottom bound it lies beyond any row in view, and intersectionExists() cuts it down to the
// last of them.
constexpr int kToTheEnd = std::numeric_limits<int>::max();

} // namespace

void tyxQuickColumnView::setModel(Model* model)
{
    if (model == m_model)
        return;
    // Without this the old model's signals would go on changing the rows of the new one.
    if (m_model)
        m_model->disconnect(this);
    m_model = model;
    m_modelWatcher.watch(model);
    if (model) {
        connect(model, &Model::rowsAboutToBeInserted, this, &View::aboutToInsertRows);
        connect(model, &Model::rowsInserted, this, &View::insertRows);
        connect(model, &Model::rowsMoved, this, &View::moveRows);
        connect(model, &Model::rowsRemoved, this, &View::removeRows);
        connect(model, &Model::dataChanged, this, &View::updateModelData);
        connect(model, &Model::layoutChanged, this, &View::onLayoutChanged);
        // Direct connections run in the order they were made, so the view's reload gets its turn
        // before modelChanged is announced.
        connect(model, &Model::modelReset, this, &View::reloadData);
        connect(model, &Model::modelReset, this, &View::modelChanged);
        connect(model, &QObject::destroyed, this, &View::onModelReplaced);
        // The selection model reorders its ranges without a signal, and perhaps only after the view has
        // looked.
        connect(model, &Model::rowsMoved, this, &View::updateIsSelectedRow, Qt::QueuedConnection);
        connect(model, &Model::layoutChanged, this, &View::updateIsSelectedRow, Qt::QueuedConnection);
    }
    onModelReplaced();
}

void tyxQuickColumnView::onModelReplaced()
{
    discardRows();
    if (m_model)
        setContentY(0);
    emit modelChanged();
}

void tyxQuickColumnView::updateRowCount()
{
    if (tyxUtils::assign(m_rowCount, modelRowCount()))
        emit rowCountChanged(m_rowCount);
}

void tyxQuickColumnView::followModelStructure()
{
    updateRowCount();
    followCurrentRow();
    updateRowGeometry();
}

void tyxQuickColumnView::insertRows(const QModelIndex&, int start, int)
{
    // Runs to the end because the rows after the inserted ones have shifted and show other data as
    // well.
    refetchRows(start, kToTheEnd);
    followModelStructure();
}

void tyxQuickColumnView::removeRows(const QModelIndex&, int start, int)
{
    refetchRows(start, kToTheEnd);
    m_rowWork.run([this, start] { cacheInvalidRows(start, kToTheEnd); });
    followModelStructure();
}

void tyxQuickColumnView::moveRows(const QModelIndex&, int sourceStart, int sourceEnd, const QModelIndex&,
                                  int destinationRow)
{
    // The destination is the row before which the block lands, counted before the move. Moving 2
    // to 3 before 6 gives the range 2 to 6, and moving 5 to 6 before 1 gives 1 to 7, so the rows
    // that make way are covered in both directions.
    refetchRows(std::min(sourceStart, destinationRow), std::max(sourceEnd + 1, destinationRow));
    followModelStructure();
}

void tyxQuickColumnView::onLayoutChanged()
{
    // A new layout may have put any row anywhere, so no smaller range would do.
    refetchRows(0, kToTheEnd);
    followModelStructure();
}

void tyxQuickColumnView::reloadData()
{
    m_rowWork.run([this] {
        cacheAllRows();
        // A reset may bring different role names, and the rows look roles up in a table built
        // earlier.
        for (Row* row : allRows())
            row->updateRoleIds();
    });
}

void tyxQuickColumnView::updateModelData(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                         const QVector<int>&)
{
    // Accepts ranges within a single column; one that spans columns 0 to 2, say, is reported and
    // fetches nothing.
    if (topLeft.column() == bottomRight.column() && topLeft.row() <= bottomRight.row())
        refetchRows(topLeft.row(), bottomRight.row());
    else
        qWarning() << Q_FUNC_INFO << "Unable to modify range:" << topLeft << bottomRight;
}

/// If the range touches the viewport, the rows below it are fetched again too.
void tyxQuickColumnView::refetchRows(int top, int bottom)
{
    // Mutable because intersectionExists() narrows the captured bounds in place.
    m_rowWork.run([this, top, bottom]() mutable {
        const QList<Row*> rows = visibleRows();
        // Takes the first and last entries as the lowest and highest index, so visibleRows() has
        // to be in row order.
        if (rows.isEmpty() || !intersectionExists(rows.first()->index(), rows.last()->index(), top, bottom))
            return;
        for (Row* row : rows) {
            if (row->index() >= top) {
                row->updateData();
                markRow(row);
            }
        }
    });
}

bool tyxQuickColumnView::intersectionExists(int first, int last, int& top, int& bottom)
{
    // With rows 10 to 20 in view, a change of 5 to 12 is cut to 10 to 12, while one of 25 to 30 is
    // refused and leaves both bounds as they were.
    if (bottom < first || top > last)
        return false;
    top = std::max(top, first);
    bottom = std::min(bottom, last);
    return true;
}

void tyxQuickColumnView::setSelectionModel(QItemSelectionModel* selectionModel)
{
    if (selectionModel == m_selectionModel)
        return;
    if (m_selectionModel)
        m_selectionModel->disconnect(this);
    m_selectionModel = selectionModel;

    // Serves both a newly set selection model and the destruction of the present one, as either
    // can change the current row and the selection.
    const auto announce = [this] {
        followSelectionModel();
        emit selectionModelChanged();
    };
    if (selectionModel) {
        connect(selectionModel, &QItemSelectionModel::currentRowChanged, this, &View::followCurrentRow);
        connect(selectionModel, &QItemSelectionModel::selectionChanged, this, &View::updateIsSelectedRow);
        connect(selectionModel, &QItemSelectionModel::modelChanged, this, &View::followSelectionModel);
        connect(selectionModel, &QObject::destroyed, this, announce);
    }
    announce();
}

void tyxQuickColumnView::followSelectionModel()
{
    followCurrentRow();
    updateIsSelectedRow();
}

/// The selection model says nothing when its current index is reset or shifts with the model's rows.
void tyxQuickColumnView::followCurrentRow()
{
    // Compares with the row last announced, so the many paths that lead here emit the signal just
    // when the number differs.
    tyxUtils::setAndNotify(this, m_announcedCurrentRow, currentRowIndex(), &View::currentRowIndexChanged);
}

void tyxQuickColumnView::setCurrentRowIndex(int index)
{
    const int count = modelRowCount();
    // An empty model has to be ruled out before the clamp, whose upper bound would be -1 and lie
    // below the lower one.
    if (!m_selectionModel || count <= 0)
        return;
    // With 5 rows, 9 becomes 4 and -3 becomes 0, so a negative index selects the first row and
    // does not clear the current one.
    index = std::clamp(index, 0, count - 1);
    if (index != currentRowIndex())
        m_selectionModel->setCurrentIndex(m_model->index(index, 0), m_currentRowPolicy);
}

bool tyxQuickColumnView::isSelectedRow(int index) const
{
    // An index out of range, such as the -1 of a row not in use, counts as not selected without
    // the model being asked for it.
    return m_selectionModel && index >= 0 && index < modelRowCount() &&
           m_selectionModel->isSelected(m_model->index(index, 0));
}

void tyxQuickColumnView::setSurrentRowIndexSetPolicy(QItemSelectionModel::SelectionFlag policy)
{
    if (tyxUtils::assign(m_currentRowPolicy, policy))
        emit currentRowIndexSetPolicyChanged(policy);
}
