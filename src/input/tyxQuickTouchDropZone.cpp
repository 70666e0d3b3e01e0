/*
 * Turns the callbacks of a touch drag into QML signals and keeps containsDrag in step with them.
 * The four drag callbacks all end in processEvent, which builds the map, emits the given signal if
 * a key matches and then settles containsDrag. Enter and move ask for the flag to stay, exit and
 * drop ask for it to go.
 */
#include "input/tyxQuickTouchDropZone.h"

#include "utils/properties.h"

using tyxUtils::setAndNotify;

tyxQuickTouchDropZone::tyxQuickTouchDropZone(QQuickItem* parent) : QQuickItem(parent)
{
    connect(this, &QQuickItem::enabledChanged, this, &tyxQuickTouchDropZone::onEnabledChanged);
}

void tyxQuickTouchDropZone::setDropKeys(const QStringList& keys)
{
    // A drag that is already over the zone is judged by the new keys at its next event, so
    // containsDrag may change then but not here.
    setAndNotify(this, m_dropKeys, keys, &tyxQuickTouchDropZone::dropKeysChanged);
}

void tyxQuickTouchDropZone::onDragEntered(const Info* info)
{
    processEvent(info, &tyxQuickTouchDropZone::dragEntered, true);
}

void tyxQuickTouchDropZone::onDragMoved(const Info* info)
{
    processEvent(info, &tyxQuickTouchDropZone::dragMoved, true);
}

void tyxQuickTouchDropZone::onDragExited(const Info* info)
{
    processEvent(info, &tyxQuickTouchDropZone::dragExited, false);
}

void tyxQuickTouchDropZone::onDragDropped(const Info* info)
{
    processEvent(info, &tyxQuickTouchDropZone::drop, false);
}

void tyxQuickTouchDropZone::onEnabledChanged()
{
    if (!isEnabled())
        setContainsDrag(false);
}

QVariantMap tyxQuickTouchDropZone::processDragInfo(const Info* info, bool& matched) const
{
    const QStringList matchingKeys = tyxQuickTouchDrag::matchingKeys(info->dragKeys, m_dropKeys);
    matched = !matchingKeys.isEmpty();

    QVariantMap map = info->toVariantMap();
    // In the zone's own coordinates, unlike the global position beside it.
    map.insert(QStringLiteral("position"), mapFromGlobal(info->globalPosition));
    map.insert(QStringLiteral("dropKeys"), m_dropKeys);
    map.insert(QStringLiteral("matchingKeys"), matchingKeys);
    return map;
}

void tyxQuickTouchDropZone::processEvent(const Info* info, DragSignal signal, bool keepContainsDrag)
{
    bool matched = false;
    const QVariantMap map = processDragInfo(info, matched);
    // A member and not a local, because a handler may cause another event on this zone: an exit
    // nested in a move leaves false here, and the outer call then reads that false.
    m_willContainDrag = keepContainsDrag && matched;

    // A handler may delete the zone, and the line after the emit would then write to freed memory.
    const QPointer<QObject> alive(this);
    if (matched)
        emit(this->*signal)(map, info->handle);
    // Enabled is asked after the handler has run, since the handler itself may have disabled the
    // zone.
    if (alive)
        setContainsDrag(m_willContainDrag && isEnabled());
}

void tyxQuickTouchDropZone::setContainsDrag(bool containsDrag)
{
    setAndNotify(this, m_containsDrag, containsDrag, &tyxQuickTouchDropZone::containsDragChanged);
}
