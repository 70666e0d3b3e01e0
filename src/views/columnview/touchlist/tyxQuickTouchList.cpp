/*
 * Ties the list's rows to its model and current row, and makes and recycles the delegates that
 * show them. setModel() hands the model to the list's own selection first, then to the base class,
 * and finally makes the default row current; while the two disagree, setCurrentRowIndex() does
 * nothing. createRowForIndex() takes a delegate from the cache or creates one, and invalidateRow()
 * strips a row of its press, passing drag and pending commit before the base class gets it.
 */
#include "views/columnview/touchlist/tyxQuickTouchList.h"

#include "utils/properties.h"
#include "utils/tyxQuickUtils.h"
#include "views/columnview/contexts.h"
#include "views/columnview/touchlist/ScrollSpring.h"
#include "views/columnview/touchlist/SwipeGesture.h"
#include "views/columnview/touchlist/tyxQuickTouchListDelegate.h"

#include <QQmlContext>

using Delegate = tyxQuickTouchListDelegate;
using List = tyxQuickTouchList;

// The delegate compares the `state` of its swipe actions with these strings, so the states in QML
// must bear exactly these names.
const QString tyxQuickTouchList::kSwipeActionStateInactive = QStringLiteral("INACTIVE");
const QString tyxQuickTouchList::kSwipeActionStateActive = QStringLiteral("ACTIVE");
const QString tyxQuickTouchList::kSwipeActionStateShowsButton = QStringLiteral("SHOWS_BUTTON");
const QString tyxQuickTouchList::kSwipeActionStateReadyToCommit = QStringLiteral("READY_TO_COMMIT");
const QString tyxQuickTouchList::kSwipeActionStatePreCommit = QStringLiteral("PRE_COMMIT");
const QString tyxQuickTouchList::kSwipeActionStateCommitted = QStringLiteral("COMMITTED");

void tyxQuickTouchList::registerQmlConstants(QQmlContext* context)
{
    const struct
    {
        const char* name;
        const QString& value;
    } constants[] = {
        {"SwipeActionStateInactive", kSwipeActionStateInactive},
        {"SwipeActionStateActive", kSwipeActionStateActive},
        {"SwipeActionStateShowsButton", kSwipeActionStateShowsButton},
        {"SwipeActionStateReadyToCommit", kSwipeActionStateReadyToCommit},
        {"SwipeActionStatePreCommit", kSwipeActionStatePreCommit},
        {"SwipeActionStateCommitted", kSwipeActionStateCommitted},
    };
    for (const auto& constant : constants)
        context->setContextProperty(QLatin1String(constant.name), constant.value);
}

tyxQuickTouchList::tyxQuickTouchList(QQuickItem* parent)
    : tyxQuickColumnView(parent), m_scrollSpring(std::make_unique<ScrollSpring>(this))
{
    setSelectionModel(new QItemSelectionModel(nullptr, this));
    m_pressAndHoldTimer.setInterval(kPressAndHoldDelayMs);
    m_pressAndHoldTimer.setSingleShot(true);

    connect(&m_pressAndHoldTimer, &QTimer::timeout, this, &List::onPressAndHold);
    connect(this, &List::rowClicked, this, &List::onRowClicked);
    // Connected only after the list has set its own selection model above, which must not count as
    // a replacement. The flag is not reset here: from the first change on, the list leaves the
    // selection's model to whoever supplied it.
    connect(this, &List::selectionModelChanged, this, [this] { m_selectionModelReplaced = true; });
    // The list has a signal of its own under this name because ScrollSpring emits it too, when the
    // auto-scroll starts or stops. The Flickable's signal is passed on to it.
    connect(this, &QQuickFlickable::movingVerticallyChanged, this, &List::movingVerticallyChanged);
    setClip(true);
}

tyxQuickTouchList::~tyxQuickTouchList()
{
    // The handle may be a child, and then dies while the base classes do.
    if (m_dragHandle)
        m_dragHandle->disconnect(this);
    if (m_dropIndicatorItem)
        m_dropIndicatorItem->deleteLater();
}

void tyxQuickTouchList::setModel(QAbstractItemModel* model)
{
    // This can run handlers while model() is still the old one. If one of them calls setModel(B)
    // during setModel(A), the inner call runs to its end, and the outer one then finds the
    // selection on B and gives up.
    if (!m_selectionModelReplaced && selectionModel())
        selectionModel()->setModel(model);
    if (ownSelectionIsNotOf(model))
        return; // a handler of the current row has set yet another model
    tyxQuickColumnView::setModel(model);
    followRecordsInQuestion();
    setCurrentRowIndex(m_defaultRowIndex);
}

/// A hidden list keeps the commits that wait for their confirmation, also on rows that are no longer current.
/// When the model's rows shift under a row, its commit must not land on the record that the row shows next.
void tyxQuickTouchList::followRecordsInQuestion()
{
    const QAbstractItemModel* model = this->model(); // a handler may have set yet another one
    if (!model)
        return;
    const auto withdraw = &List::withdrawPreCommitsOfMovedRecords;
    // The connections are unique because setting the same model again would otherwise add a second
    // set.
    connect(model, &QAbstractItemModel::rowsInserted, this, withdraw, Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::rowsRemoved, this, withdraw, Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::rowsMoved, this, withdraw, Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::layoutChanged, this, withdraw, Qt::UniqueConnection);
}

void tyxQuickTouchList::withdrawPreCommitsOfMovedRecords()
{
    for (tyxQuickColumnViewRow* row : visibleRows()) {
        if (auto* delegate = qobject_cast<Delegate*>(row))
            delegate->withdrawPreCommitIfRecordMoved();
    }
}

void tyxQuickTouchList::setCurrentRowIndex(int index)
{
    // The selection already has the new model while model() still returns the old one, so a row
    // number set now could be meant for either. setModel() chooses the default row at its end.
    if (ownSelectionIsNotOf(model()))
        return; // in the middle of setModel()
    if (index != kIndexNone) {
        tyxQuickColumnView::setCurrentRowIndex(index);
    } else if (selectionModel()) {
        // QItemSelectionModel::reset() emits no signals, so the list has to be brought into line
        // by hand.
        selectionModel()->reset();
        followSelectionModel();
    }
}

bool tyxQuickTouchList::ownSelectionIsNotOf(const QAbstractItemModel* model) const
{
    // A selection model from outside may belong to any model, so it never blocks a change here.
    return !m_selectionModelReplaced && selectionModel() && selectionModel()->model() != model;
}

void tyxQuickTouchList::setDefaultRowIndex(int index)
{
    if (tyxUtils::assign(m_defaultRowIndex, index))
        emit defaultRowIndexChanged(index);
}

bool tyxQuickTouchList::select(const QModelIndex& index, bool scrollToView)
{
    if (!index.isValid() || !model() || !model()->hasIndex(index.row(), index.column()))
        return false;
    if (scrollToView)
        positionViewAtIndex(index.row());
    setCurrentRowIndex(index.row());
    return true;
}

Delegate* tyxQuickTouchList::getDelegateAt(const double& x, const double& y) const
{
    return qobject_cast<Delegate*>(getRowFromMousePosition(x, y));
}

tyxQuickColumnViewRow* tyxQuickTouchList::createRowForIndex(int index)
{
    if (index < 0 || !model())
        return nullptr;
    // The cast gives null for an empty cache, and a new delegate is made then.
    auto* row = qobject_cast<Delegate*>(getRowFromCache());
    if (!row)
        row = createDelegate();
    if (!row)
        return nullptr;
    // A row from the cache may still be swiped aside for its former record. This has to end before
    // showRow() gives it the next one.
    row->abortSwipe();
    // Set here as well, since abortSwipe() reaches only actions with a live context and a row may
    // have none.
    row->setIsSwiping(false);
    showRow(row, index);
    return row;
}

Delegate* tyxQuickTouchList::createDelegate()
{
    if (!rowDelegate())
        return nullptr;
    if (!tyxColumnView::hasLiveContext(this)) {
        qWarning("Unable to create a delegate for TYXTouchList in an invalid context.");
        return nullptr;
    }
    QQmlContext* context = tyxColumnView::contextForDelegate(this, rowDelegate());
    auto* row =
        qobject_cast<Delegate*>(tyxQuickUtils::createItemFromComponent(rowDelegate(), context, {}, false));
    // A null item fails the cast just like one of the wrong type, and qFatal() ends the program
    // for both. The cases in which no delegate can be expected must therefore return earlier.
    if (!row)
        qFatal("TYXTouchList's delegate must be of type 'TYXTouchListDelegate'.");
    adoptRow(row);
    return row;
}

void tyxQuickTouchList::invalidateRow(tyxQuickColumnViewRow* row)
{
    // Nothing that was under way on this row may carry over to the record it shows next.
    if (auto* delegate = qobject_cast<Delegate*>(row)) {
        if (delegate == m_dropCandidate)
            m_dropCandidate.clear();
        if (delegate == m_pressedRow)
            cancelPress();
        delegate->setPassingDragInfo({});
        delegate->withdrawPreCommit();
    }
    tyxQuickColumnView::invalidateRow(row);
}

void tyxQuickTouchList::clearVisibleRows()
{
    // The QPointer clears itself only when the row is destroyed. A row that lives on would
    // otherwise remain the candidate.
    m_dropCandidate.clear();
    tyxQuickColumnView::clearVisibleRows();
}

void tyxQuickTouchList::clearRowCache()
{
    m_dropCandidate.clear();
    tyxQuickColumnView::clearRowCache();
}
