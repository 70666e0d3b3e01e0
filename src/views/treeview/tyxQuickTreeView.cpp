// The view's properties, and how a change reaches the screen.

#include "views/treeview/tyxQuickTreeView.h"

#include "utils/properties.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <utility>

using tyxUtils::assign;
using tyxUtils::setAndNotify;

namespace {

/// While a QML scene is torn down, its models may die before the view, when delegates can no longer be made.
bool isBeingTornDown(const QObject* object)
{
    // A view made outside QML has no context and never counts as being torn down.
    const QQmlContext* context = qmlContext(object);
    return context && !context->isValid();
}

} // namespace

tyxQuickTreeView::tyxQuickTreeView(QQuickItem* parent) : QQuickFlickable(parent)
{
    using View = tyxQuickTreeView;
    // Without this, childMouseEventFilter() would not be called.
    setFiltersChildMouseEvents(true);
    connect(this, &View::hideRootChanged, this, &View::onHideRootChanged);
    connect(&m_binding, &TreeModelBinding::modelLinked, this, &View::connectModel);
    connect(&m_binding, &TreeModelBinding::modelUnlinked, this,
            [this](QObject* model) { model->disconnect(this); });
    connect(&m_binding, &TreeModelBinding::dataChanged, this, &View::dataChanged);
    // Only the current row is followed here. A layout could run handlers, which must wait until
    // the model has finished.
    connect(&m_binding, &TreeModelBinding::rowsTaken, this, [this] { followCurrentRow(true); });
    connect(&m_binding, &TreeModelBinding::mirrorChanged, this, [this] {
        // This has to precede the layout, which calls followCurrentRow(false): only the first call
        // for a revision has an effect.
        followCurrentRow(true);
        layoutVisibleItems();
    });
}

tyxQuickTreeView::~tyxQuickTreeView()
{
    // Whatever the handlers of the dying delegates do, they get no new ones.
    m_layingOut = true;
    removeModelItems();
}

void tyxQuickTreeView::setHideRoot(bool hide)
{
    setAndNotify(this, m_settings.hideRoot, hide, &tyxQuickTreeView::hideRootChanged);
}

void tyxQuickTreeView::setCurrentIndex(int index, bool skipUnchanged)
{
    if (!isComponentComplete()) {
        // There are no rows yet against which to check the index, so it is only kept from being
        // negative and remembered as a request.
        m_current.request(std::max(index, 0));
    } else if (!skipUnchanged || m_current.clamp(index) != m_current.row()) {
        m_current.setCurrentIndex(index);
        emitPendingSignals();
    }
}

// With exactly one model item this is that item's delegate, otherwise the view's own fallback.
QQmlComponent* tyxQuickTreeView::getDelegate() const
{
    const ModelItem* modelItem = onlyModelItem();
    return modelItem ? modelItem->delegate() : m_delegates.fallback();
}

void tyxQuickTreeView::setDelegate(QQmlComponent* delegate)
{
    const QPointer<tyxQuickTreeView> alive(this);
    // Compared before setFallback(), after which the old delegate is no longer known.
    const bool changed = m_delegates.fallback() != delegate;
    m_delegates.setFallback(delegate);

    const QList<ModelItem*> bound = m_mirror.modelItems();
    for (ModelItem* modelItem : bound) {
        // Each runs handlers, which may unbind or destroy the next.
        if (alive && m_mirror.modelItems().contains(modelItem))
            modelItem->setDelegate(m_delegates.fallback());
    }
    // Last, because with one model item the property reads that item's delegate.
    if (alive && changed)
        emit delegateChanged();
}

void tyxQuickTreeView::setItemHeight(double height)
{
    setAndNotify(this, m_settings.itemHeight, height, &tyxQuickTreeView::itemHeightChanged);
}

void tyxQuickTreeView::setRootItemHeight(double height)
{
    setAndNotify(this, m_settings.rootItemHeight, height, &tyxQuickTreeView::rootItemHeightChanged);
}

void tyxQuickTreeView::reset()
{
    // QML sets the properties in any order, so the rows are built once, when it has set them all.
    if (!isComponentComplete())
        return;
    const QPointer<tyxQuickTreeView> alive(this);
    // Delegates go before the rows they stand for are built anew, and the expanded indexes are
    // forgotten so that the new rows do not open as the old ones were.
    discardDelegates();
    clearExpandedIndexes();
    addRootData();
    if (alive)
        emit resetFinished();
}

// Brings the current row, the content height and the delegates in line with the mirror, and then
// emits what has changed. It may be called from handlers that its own work sets off.
void tyxQuickTreeView::layoutVisibleItems()
{
    if (!isComponentComplete() || isBeingTornDown(this))
        return;
    const QPointer<tyxQuickTreeView> alive(this);
    // A revision not yet announced means that something has changed, so only then is it worth
    // looking for new roots. This can fetch and run handlers, hence the check below.
    if (m_announcedRevision != m_mirror.revision())
        m_binding.followRoots();
    if (!alive)
        return;
    followCurrentRow(false);

    // A handler that gets here during a layout only asks for another round.
    m_layoutWanted = true;
    if (std::exchange(m_layingOut, true))
        return;
    // A nested call sets m_layoutWanted again and returns, so the loop runs once more with the
    // newer rows, and it ends when a round passes without such a call.
    while (std::exchange(m_layoutWanted, false)) {
        updateContentHeight();
        m_delegates.updateVisibleItems(viewport());
    }
    m_layingOut = false;
    // Signals wait until m_layingOut is false, so their handlers see a finished layout and may
    // start one of their own.
    emitPendingSignals();
}

// Moving the revision on makes the rows be numbered and placed again, as is needed when heights
// change.
void tyxQuickTreeView::updateAndLayoutVisibleItems()
{
    m_mirror.updateVisibleTreeItems();
    layoutVisibleItems();
}

void tyxQuickTreeView::updateCurrentItemData()
{
    m_current.updateCurrentItemData();
    emitPendingSignals();
}

void tyxQuickTreeView::updateContextProperties(const QModelIndex& index, const QVector<int>& roles)
{
    m_delegates.updateContextProperties([&](const QModelIndex& row) { return row == index; }, roles);
    layoutVisibleItems();
}

void tyxQuickTreeView::componentComplete()
{
    // The base class must go first: until it has run, isComponentComplete() is false, and both
    // reset() and the layout would return without doing anything.
    QQuickFlickable::componentComplete();
    const QList<ModelItem*> bound = m_mirror.modelItems();
    if (std::any_of(bound.begin(), bound.end(), [](const ModelItem* item) { return item->model(); }))
        reset();
    else
        updateAndLayoutVisibleItems();
}

// The flickable's own handler is not called, so a press here gives the view the focus but does not
// begin a flick.
void tyxQuickTreeView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    forceActiveFocus();
}

bool tyxQuickTreeView::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    event->accept();
    // False lets the delegate have the event. As the base class is not asked, a drag on a delegate
    // does not become a flick.
    return false;
}

void tyxQuickTreeView::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickFlickable::geometryChanged(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        updateWidthOfVisibleItems();
    else if (newGeometry.height() != oldGeometry.height())
        layoutVisibleItems();
}

void tyxQuickTreeView::viewportMoved(Qt::Orientations orientations)
{
    QQuickFlickable::viewportMoved(orientations);
    // Sideways movement does not change which rows are in view.
    if (orientations & Qt::Vertical)
        layoutVisibleItems();
}

void tyxQuickTreeView::onHideRootChanged()
{
    // Hidden roots are opened first. The update after it is still needed, because a root that was
    // open already leaves the revision as it was, though the list has changed.
    m_mirror.expandHiddenRoots();
    updateAndLayoutVisibleItems();
}

tyxQuickTreeView::ModelItem* tyxQuickTreeView::onlyModelItem() const
{
    const QList<ModelItem*> bound = m_mirror.modelItems();
    return bound.size() == 1 ? bound.first() : nullptr;
}

// Rows are placed by their top edge, so the range starts one row height earlier to include a row
// that is partly scrolled out. With heights of 20 and 30, contentY 100 and a view height of 200,
// it runs from 70 to 300.
TreeDelegates::Viewport tyxQuickTreeView::viewport() const
{
    const double margin = std::max(m_settings.itemHeight, m_settings.rootItemHeight);
    return {contentY() - margin, contentY() + height(), width()};
}

void tyxQuickTreeView::discardDelegates()
{
    for (const ModelItem* modelItem : m_mirror.modelItems())
        m_delegates.discard(modelItem);
}

void tyxQuickTreeView::followCurrentRow(bool always)
{
    // The revision is noted last, and only if the other conditions hold. A change that comes while
    // rows are missing is therefore followed later and not lost.
    if (isComponentComplete() && !m_binding.isWaitingForModel() &&
        assign(m_followedRevision, m_mirror.revision()))
        m_current.findAndUpdateCurrentIndex(always);
}

void tyxQuickTreeView::updateContentHeight()
{
    // Rows that are away only until their model has finished must not cost the scroll position.
    if (m_binding.isWaitingForModel())
        return;
    setContentHeight(m_mirror.contentHeight());
    // Content that has become shorter than the view returns to the top, for example 80 high in a
    // view of 200 and scrolled by 30, but not while the user is moving it.
    if (!isMoving() && !isFlicking() && contentHeight() < height() && contentY() != 0)
        setContentY(0);
}

// Each change is marked as announced before its signal goes out, so a handler that leads back here
// does not emit it again. A handler may also destroy the view, so that is checked before each
// further signal.
void tyxQuickTreeView::emitPendingSignals()
{
    const QPointer<tyxQuickTreeView> alive(this);
    if (assign(m_announcedRevision, m_mirror.revision()))
        emit rowCountChanged();
    if (alive && m_current.takeDataChange())
        emit currentItemDataChanged();
    if (alive && m_current.takeRowChange())
        emit currentIndexChanged();
}
