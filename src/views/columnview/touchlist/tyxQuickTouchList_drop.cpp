// The touch list as the target of a touch drag.

#include "views/columnview/touchlist/tyxQuickTouchList.h"

#include "utils/properties.h"
#include "utils/tyxQuickUtils.h"
#include "views/columnview/contexts.h"
#include "views/columnview/touchlist/DropPlacement.h"
#include "views/columnview/touchlist/ScrollSpring.h"
#include "views/columnview/touchlist/tyxQuickTouchListDelegate.h"

using tyxUtils::setAndNotify;
using Delegate = tyxQuickTouchListDelegate;
using Info = tyxQuickTouchDrag::Info;
using List = tyxQuickTouchList;

namespace {

// The same map serves as a row's passingDragInfo while the drag is over it and as the argument of
// its drop signal, where onDragDropped() adds the dropType.
QVariantMap describeDragOver(const Delegate* row, const Info* info)
{
    QVariantMap map = info->toVariantMap();
    map.insert(QStringLiteral("dropKeys"), row->dropKeys());
    map.insert(QStringLiteral("matchingKeys"), List::matchingKeys(info->dragKeys, row->dropKeys()));
    return map;
}

QRectF geometryOf(const QQuickItem* item)
{
    // A missing item gives an empty rectangle, so a first drop indicator starts at 0, 0 without a
    // size.
    return item ? QRectF(item->position(), item->size()) : QRectF();
}

} // namespace

// Properties

bool tyxQuickTouchList::isMovingVertically() const
{
    // Auto-scrolling near an edge counts as movement too: the answer is true while the spring
    // runs, even if the Flickable reports none.
    return QQuickFlickable::isMovingVertically() || m_scrollSpring->isRunning();
}

void tyxQuickTouchList::setAutoScrollZoneHeight(double height)
{
    setAndNotify(this, m_autoScrollZoneHeight, height, &List::autoScrollZoneHeightChanged);
}

void tyxQuickTouchList::setContainsDrag(bool contains)
{
    setAndNotify(this, m_containsDrag, contains, &List::containsDragChanged);
}

void tyxQuickTouchList::setNeighbourDropThreshold(double threshold)
{
    setAndNotify(this, m_neighbourDropThreshold, threshold, &List::neighbourDropThresholdChanged);
}

void tyxQuickTouchList::setDropTargetKey(const QString& key)
{
    setAndNotify(this, m_dropTargetKey, key, &List::dropTargetKeyChanged);
}

void tyxQuickTouchList::setItemDropEnabled(bool enabled)
{
    if (!tyxUtils::assign(m_itemDropEnabled, enabled))
        return;
    // Ends a drag that is over the list right now: its handle hears that no drop is possible, and
    // the indicator disappears.
    if (!enabled)
        unhighlightDrop();
    setFlag(ItemAcceptsDrops, enabled);
    emit itemDropEnabledChanged();
}

void tyxQuickTouchList::setDropIndicator(QQmlComponent* component)
{
    if (!tyxUtils::assign(m_dropIndicator, component))
        return;
    // Read before the old item goes, so that an indicator replaced in the middle of a drag
    // reappears in the same place and with the same visibility.
    const QRectF place = geometryOf(m_dropIndicatorItem);
    const bool wasShown = m_dropIndicatorItem && m_dropIndicatorItem->isVisible();
    if (m_dropIndicatorItem)
        m_dropIndicatorItem->deleteLater();

    QQuickItem* item = tyxQuickUtils::createItemFromComponent(
        component, tyxColumnView::contextForDelegate(this, component), {}, false);
    m_dropIndicatorItem = item;
    if (item) {
        // The indicator needs the same parent as the rows, because placeDropIndicator() gives it
        // positions derived from a row's geometry without mapping them.
        item->setParent(contentItem());
        item->setParentItem(contentItem());
        item->setPosition(place.topLeft());
        item->setSize(place.size());
        item->setZ(contentItem()->z() + 1);
        item->setVisible(wasShown);
    }
    emit dropIndicatorChanged();
}

// The drag

QStringList tyxQuickTouchList::matchingKeys(const QStringList& dragKeys, const QStringList& dropKeys)
{
    return tyxQuickTouchDrag::matchingKeys(dragKeys, dropKeys);
}

void tyxQuickTouchList::onDragEntered(const Info*)
{
    setContainsDrag(true);
}

void tyxQuickTouchList::onDragMoved(const Info* info)
{
    // Kept after this call, until unhighlightDrop() forgets it on exit, on a drop or when dropping
    // is disabled.
    m_dragInfo = info;
    m_dragPosition = mapFromGlobal(info->globalPosition);

    // The first argument is the depth within the zone, the second carries the sign of the edge.
    // With a height of 600 and a zone of 50, y = 20 gives (30, -50), y = 580 gives (30, 50), and y
    // = 300 releases the spring.
    const double zone = m_autoScrollZoneHeight;
    const double y = m_dragPosition.y();
    if (y < zone)
        m_scrollSpring->setTension(zone - y, -zone);
    else if (y > height() - zone)
        m_scrollSpring->setTension(y - (height() - zone), zone);
    else
        m_scrollSpring->release();
    highlightDropCandidate(m_dragInfo);
}

void tyxQuickTouchList::onDragExited(const Info*)
{
    unhighlightDrop();
    m_scrollSpring->release();
}

void tyxQuickTouchList::onDragDropped(const Info* info)
{
    // Relies on what the last move has found out; the candidate is not looked up again for the
    // drop.
    if (m_dropAllowed && m_dropCandidate) {
        QVariantMap map = describeDragOver(m_dropCandidate, info);
        map.insert(QStringLiteral("dropType"), static_cast<int>(m_dropType));
        emit m_dropCandidate->drop(map, info->handle);
        if (info->handle)
            emit info->handle->dropMade();
    }
    // Has to come last, as it clears the candidate and the drop type that the row is told about
    // above.
    unhighlightDrop();
    m_scrollSpring->release();
}

// The candidate and its indicator

bool tyxQuickTouchList::keepsDropCandidate(const QPointF& position) const
{
    // The candidate is held on to across the gaps around it, so that it does not flicker there.
    // With a height of 40 and a spacing of 4, it stays for y from -4 to 44. The last row has no
    // lower limit if it accepts drops below it, so the empty space under the rows belongs to it.
    const Delegate* row = m_dropCandidate;
    if (!row)
        return false;
    const QPointF point = row->mapFromItem(this, position);
    const bool reachesDown = row->acceptedDropType().testFlag(Below) && row->index() == rowCount() - 1;
    return point.x() >= 0 && point.x() <= row->width() && point.y() >= -rowSpacing() &&
           (point.y() <= row->height() + rowSpacing() || reachesDown);
}

void tyxQuickTouchList::updateDropCandidate(const QPointF& position)
{
    const bool isNew = !keepsDropCandidate(position);
    if (isNew) {
        // Emptied before the old row is told, because setPassingDragInfo() may run handlers, which
        // should not find the old candidate.
        if (Delegate* previous = std::exchange(m_dropCandidate, nullptr))
            previous->setPassingDragInfo({});
        if (m_dragInfo)
            m_dropCandidate = getDelegateAt(position.x(), position.y());
    }
    const bool hasCandidate = m_dropCandidate && m_dragInfo;
    // Worked out on each call, even for a candidate that stays, since the row's dropKeys can
    // change under the drag. The row's passingDragInfo is set only when the candidate is new.
    m_dropAllowed =
        hasCandidate && !matchingKeys(m_dragInfo->dragKeys, m_dropCandidate->dropKeys()).isEmpty();
    if (isNew && hasCandidate)
        m_dropCandidate->setPassingDragInfo(describeDragOver(m_dropCandidate, m_dragInfo));
}

void tyxQuickTouchList::highlightDropCandidate(const Info* info)
{
    if (!info)
        return;
    // Comes before the check for an indicator, so that a list without one still has a candidate to
    // drop on.
    updateDropCandidate(m_dragPosition);
    if (!m_dropIndicatorItem)
        return;

    // A possible drop is announced on each move, an impossible one just once: the indicator's
    // visibility remembers whether there is anything to take back.
    if (m_dropCandidate && m_dropAllowed) {
        announceDropPossible(m_dragInfo, true);
        placeDropIndicator();
    } else if (m_dropIndicatorItem->isVisible()) {
        m_dropIndicatorItem->setVisible(false);
        announceDropPossible(m_dragInfo, false);
    }
}

void tyxQuickTouchList::placeDropIndicator()
{
    const Delegate* row = m_dropCandidate;
    QQuickItem* indicator = m_dropIndicatorItem;
    if (!row || !indicator)
        return;
    // The position is in the row's coordinates, and may be negative or beyond the height while the
    // drag is in a gap that keepsDropCandidate() allows.
    m_dropType = tyxColumnView::dropTypeAt(row->mapFromItem(this, m_dragPosition).y(), row->height(),
                                           row->acceptedDropType(), m_neighbourDropThreshold);
    const QRectF place = tyxColumnView::dropIndicatorRect(m_dropType, geometryOf(row), rowSpacing());
    indicator->setX(place.x());
    indicator->setWidth(place.width());
    // Without a drop type the indicator is hidden and keeps its last y and height.
    if (m_dropType != None) {
        indicator->setY(place.y());
        indicator->setHeight(place.height());
    }
    indicator->setVisible(m_dropType != None);
}

void tyxQuickTouchList::unhighlightDrop()
{
    // Taken out first, so that a handler of dropPossible finds no drag here, and a second call has
    // no handle to tell.
    const Info* info = std::exchange(m_dragInfo, nullptr);
    m_dropCandidate.clear();
    m_dropType = None;
    announceDropPossible(info, false);
    setContainsDrag(false);
    if (m_dropIndicatorItem)
        m_dropIndicatorItem->setVisible(false);
}

void tyxQuickTouchList::announceDropPossible(const Info* info, bool possible)
{
    if (info && info->handle)
        emit info->handle->dropPossible(possible, m_dropTargetKey);
}
