/*
 * Publishes a row's data to QML and keeps its two swipe actions. Change signals drive it: the
 * constructor connects them so that new data refills the property map and a new action component
 * becomes an item in m_actionItems, which is indexed by swipe direction. How far a swipe has got
 * is read from that item's `state` string. Each change of it comes back through
 * onSwipeActionStateChanged(), which notes the record that a commit is pending for and ends the
 * swiping once both sides are at rest.
 */
#include "views/columnview/touchlist/tyxQuickTouchListDelegate.h"

#include "utils/properties.h"
#include "utils/tyxQuickUtils.h"
#include "views/columnview/contexts.h"

#include <QQmlEngine>

#include <algorithm>

using tyxColumnView::hasLiveContext;
using tyxUtils::setAndNotify;
using Delegate = tyxQuickTouchListDelegate;
using List = tyxQuickTouchList;

namespace {

constexpr std::array kBothSides{List::SwipeLeft, List::SwipeRight};

} // namespace

tyxQuickTouchListDelegate::tyxQuickTouchListDelegate(QQuickItem* parent, QThreadPool* threadPool)
    : tyxQuickColumnViewRow(parent, threadPool)
{
    connect(this, &Delegate::dataChanged, this, &Delegate::setDataProperties);
    connect(this, &Delegate::isCurrentRowChanged, this, &Delegate::onIsCurrentRowChanged);
    connect(this, &Delegate::swipeLeftActionChanged, this,
            [this](QQmlComponent* action) { initializeSwipeAction(List::SwipeLeft, action); });
    connect(this, &Delegate::swipeRightActionChanged, this,
            [this](QQmlComponent* action) { initializeSwipeAction(List::SwipeRight, action); });
}

// Data

void tyxQuickTouchListDelegate::setDataProperties()
{
    // Without a model there are no role names, so the values of the former roles become invalid
    // instead of lingering.
    if (m_modelData.update(model() ? model()->roleNames() : QHash<int, QByteArray>(), fetchedData()))
        emit modelDataChanged();
}

// Plain properties

void tyxQuickTouchListDelegate::setPressed(bool pressed)
{
    setAndNotify(this, m_pressed, pressed, &Delegate::pressedChanged);
}

void tyxQuickTouchListDelegate::setIsSwiping(bool swiping)
{
    setAndNotify(this, m_isSwiping, swiping, &Delegate::isSwipingChanged);
}

void tyxQuickTouchListDelegate::setDragKeys(const QStringList& keys)
{
    setAndNotify(this, m_dragKeys, keys, &Delegate::dragKeysChanged);
}

void tyxQuickTouchListDelegate::setDropKeys(const QStringList& keys)
{
    setAndNotify(this, m_dropKeys, keys, &Delegate::dropKeysChanged);
}

void tyxQuickTouchListDelegate::setPassingDragInfo(QVariantMap info)
{
    setAndNotify(this, m_passingDragInfo, std::move(info), &Delegate::passingDragInfoChanged);
}

void tyxQuickTouchListDelegate::setAcceptedDropType(List::DropTypes types)
{
    setAndNotify(this, m_acceptedDropType, types, &Delegate::acceptedDropTypeChanged);
}

// Swipe actions

void tyxQuickTouchListDelegate::setSwipeLeftAction(QQmlComponent* action)
{
    // The signal does more than notify: through the constructor's connection it makes the action's
    // item.
    if (tyxUtils::assign(m_swipeLeftAction, action))
        emit swipeLeftActionChanged(action);
}

void tyxQuickTouchListDelegate::setSwipeRightAction(QQmlComponent* action)
{
    if (tyxUtils::assign(m_swipeRightAction, action))
        emit swipeRightActionChanged(action);
}

void tyxQuickTouchListDelegate::initializeSwipeAction(SwipeDirection direction, QQmlComponent* component)
{
    if (!component)
        return;
    // The unique_ptr destroys an item that is refused below. m_actionItems changes only in the
    // last step, so a failure leaves the previous action in place.
    std::unique_ptr<QQuickItem> action(tyxQuickUtils::createItemFromComponent(
        component, tyxColumnView::contextForDelegate(this, component), {}, false));
    if (!action) {
        qCritical("Failed to instantiate TYXTouchListDelegate's swipe action.");
        return;
    }
    // The item is recognised by its objectName, which the action's root item must therefore set to
    // exactly this.
    if (action->objectName() != QLatin1String("TYXTouchListSwipeAction")) {
        qCritical("The type of TYXTouchListDelegate's swipe action must be 'TYXTouchListSwipeAction'.");
        return;
    }

    // Keeps the QML engine's garbage collector from deleting the item; as a child it goes with the
    // delegate.
    QQmlEngine::setObjectOwnership(action.get(), QQmlEngine::CppOwnership);
    action->setParent(this);
    action->setParentItem(this);
    action->setProperty("isLeftAction", direction == List::SwipeLeft);
    connect(action.get(), &QQuickItem::stateChanged, this, &Delegate::onSwipeActionStateChanged);
    // From release() on, the item belongs to its QObject parent. The previous one is deleted later
    // because one of its own handlers may have set the new action.
    if (QQuickItem* previous = std::exchange(m_actionItems.at(direction), action.release()))
        previous->deleteLater();
}

QQuickItem* tyxQuickTouchListDelegate::getSwipeActionFor(SwipeDirection direction) const
{
    // The cast also catches negative values: -1 becomes the largest size_t and so fails the
    // comparison.
    return static_cast<size_t>(direction) < m_actionItems.size() ? m_actionItems[direction].data() : nullptr;
}

QString tyxQuickTouchListDelegate::getSwipeActionState(SwipeDirection direction) const
{
    const QQuickItem* action = getSwipeActionFor(direction);
    return action ? action->state() : QString();
}

void tyxQuickTouchListDelegate::setSwipeActionState(const QString& state, SwipeDirection direction)
{
    QQuickItem* action = getSwipeActionFor(direction);
    // COMMITTED is final as far as this method goes, so neither withdrawPreCommit() nor a change
    // of the current row can undo a commit.
    if (hasLiveContext(action) && action->state() != List::kSwipeActionStateCommitted)
        action->setState(state);
}

bool tyxQuickTouchListDelegate::isSwipeActionValid(SwipeDirection direction) const
{
    const QQuickItem* action = getSwipeActionFor(direction);
    return action && action->property("valid").toBool();
}

bool tyxQuickTouchListDelegate::isSwipeActive(SwipeDirection direction) const
{
    const QQuickItem* action = getSwipeActionFor(direction);
    // Any state other than INACTIVE counts as active, even an empty one.
    return action && action->state() != List::kSwipeActionStateInactive;
}

bool tyxQuickTouchListDelegate::canSwipe(SwipeDirection direction) const
{
    const QQuickItem* action = getSwipeActionFor(direction);
    // PRE_COMMIT is not excluded, so a row that waits for its confirmation can still be swiped.
    return action && action->isEnabled() && action->state() != List::kSwipeActionStateReadyToCommit &&
           action->state() != List::kSwipeActionStateCommitted;
}

bool tyxQuickTouchListDelegate::isSwipeable() const
{
    return canSwipe(List::SwipeLeft) || canSwipe(List::SwipeRight);
}

double tyxQuickTouchListDelegate::swipeCommitDistance(SwipeDirection direction) const
{
    const QQuickItem* action = getSwipeActionFor(direction);
    // A missing action and an action without this property both give 0.
    return action ? action->property("commitDistance").toReal() : 0;
}

void tyxQuickTouchListDelegate::swipeTo(double x, SwipeDirection direction)
{
    // std::clamp needs its lower bound not to exceed the upper one, which a negative width would
    // break. With a width of 320, a left swipe to -400 stops at -320 and one to 15 stops at 0.
    const double reach = std::max<double>(width(), 0);
    setX(direction == List::SwipeLeft ? std::clamp(x, -reach, 0.0) : std::clamp(x, 0.0, reach));
}

void tyxQuickTouchListDelegate::abortSwipe()
{
    for (QQuickItem* action : m_actionItems) {
        if (hasLiveContext(action))
            QMetaObject::invokeMethod(action, "abort");
    }
}

void tyxQuickTouchListDelegate::withdrawPreCommit()
{
    for (const SwipeDirection side : kBothSides) {
        // A side without an action has an empty state and is passed over. Other states, such as a
        // button on show, are left alone.
        if (getSwipeActionState(side) == List::kSwipeActionStatePreCommit)
            setSwipeActionState(List::kSwipeActionStateInactive, side);
    }
}

void tyxQuickTouchListDelegate::withdrawPreCommitIfRecordMoved()
{
    // If the record noted at PRE_COMMIT is now in row 4 while this delegate still shows row 3, the
    // commit is withdrawn. An invalid index has row -1 and so differs from every real row.
    if (index() != m_recordInQuestion.row())
        withdrawPreCommit();
}

// A hidden row is left as it is: the list may have been hidden by the very dialog that is to confirm a
// commit.
void tyxQuickTouchListDelegate::onIsCurrentRowChanged()
{
    if (isCurrentRow() || !isVisible())
        return;
    // Unlike withdrawPreCommit(), this closes a side in any state but COMMITTED.
    for (const SwipeDirection side : kBothSides)
        setSwipeActionState(List::kSwipeActionStateInactive, side);
}

void tyxQuickTouchListDelegate::onSwipeActionStateChanged(const QString& state)
{
    // Noted at this moment because the delegate still shows the record that was swiped;
    // withdrawPreCommitIfRecordMoved() compares against it later.
    if (state == List::kSwipeActionStatePreCommit)
        m_recordInQuestion = modelIndex();
    endSwipingIfAtRest();
}

void tyxQuickTouchListDelegate::endSwipingIfAtRest()
{
    // Both sides must be at rest, and a side without an action counts as such. A pending commit on
    // one side thus keeps isSwiping as it is.
    if (!isSwipeActive(List::SwipeLeft) && !isSwipeActive(List::SwipeRight))
        setIsSwiping(false);
}
