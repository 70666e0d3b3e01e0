#pragma once

#include "views/columnview/touchlist/RoleValues.h"
#include "views/columnview/touchlist/tyxQuickTouchList.h"

#include <array>

/// TYXTouchListDelegate: the row of a touch list. It has no cells but offers its data by role name, carries
/// the keys for drag-and-drop, and owns a TYXTouchListSwipeAction for either side.
class tyxQuickTouchListDelegate : public tyxQuickColumnViewRow
{
    Q_OBJECT
    Q_PROPERTY(QQmlPropertyMap* modelData READ modelData NOTIFY modelDataChanged)
    Q_PROPERTY(QStringList dragKeys READ dragKeys WRITE setDragKeys NOTIFY dragKeysChanged)
    Q_PROPERTY(QStringList dropKeys READ dropKeys WRITE setDropKeys NOTIFY dropKeysChanged)
    Q_PROPERTY(QVariantMap passingDragInfo READ passingDragInfo NOTIFY passingDragInfoChanged)
    Q_PROPERTY(tyxQuickTouchList::DropTypes acceptedDropType READ acceptedDropType WRITE setAcceptedDropType
                   NOTIFY acceptedDropTypeChanged)
    Q_PROPERTY(QQmlComponent* swipeLeftAction READ swipeLeftAction WRITE setSwipeLeftAction NOTIFY
                   swipeLeftActionChanged)
    Q_PROPERTY(QQmlComponent* swipeRightAction READ swipeRightAction WRITE setSwipeRightAction NOTIFY
                   swipeRightActionChanged)
    Q_PROPERTY(bool isSwiping READ isSwiping NOTIFY isSwipingChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)

public:
    using SwipeDirection = tyxQuickTouchList::SwipeDirection;

    explicit tyxQuickTouchListDelegate(QQuickItem* parent = nullptr, QThreadPool* threadPool = nullptr);

    QQmlPropertyMap* modelData() const { return m_modelData.map(); }
    void setDataProperties();
    void initializeCells() override {}

    bool pressed() const { return m_pressed; }
    void setPressed(bool pressed);

    QStringList dragKeys() const { return m_dragKeys; }
    void setDragKeys(const QStringList& keys);
    QStringList dropKeys() const { return m_dropKeys; }
    void setDropKeys(const QStringList& keys);
    QVariantMap passingDragInfo() const { return m_passingDragInfo; }
    void setPassingDragInfo(QVariantMap info);
    tyxQuickTouchList::DropTypes acceptedDropType() const { return m_acceptedDropType; }
    void setAcceptedDropType(tyxQuickTouchList::DropTypes types);

    QQmlComponent* swipeLeftAction() const { return m_swipeLeftAction; }
    void setSwipeLeftAction(QQmlComponent* action);
    QQmlComponent* swipeRightAction() const { return m_swipeRightAction; }
    void setSwipeRightAction(QQmlComponent* action);
    /// The side keeps the action it has if the component is null or does not make one.
    void initializeSwipeAction(SwipeDirection direction, QQmlComponent* component);
    QQuickItem* getSwipeActionFor(SwipeDirection direction) const;

    /// From the first move of a swipe until its action is inactive again.
    bool isSwiping() const { return m_isSwiping; }
    void setIsSwiping(bool swiping);
    QString getSwipeActionState(SwipeDirection direction) const;
    /// Leaves a committed action alone.
    void setSwipeActionState(const QString& state, SwipeDirection direction);
    bool isSwipeActionValid(SwipeDirection direction) const;
    bool isSwipeActive(SwipeDirection direction) const;
    bool canSwipe(SwipeDirection direction) const;
    bool isSwipeable() const;
    double swipeCommitDistance(SwipeDirection direction) const;
    /// Moves the row, at most by its width and only to that side.
    void swipeTo(double x, SwipeDirection direction);
    void abortSwipe();
    /// Takes back a commit that is waiting for its confirmation.
    void withdrawPreCommit();
    /// The same once the row shows another record than the one the confirmation was asked for: a row keeps
    /// its index when the model's rows shift.
    void withdrawPreCommitIfRecordMoved();
    /// While the row is visible, it closes its actions.
    void onIsCurrentRowChanged();

signals:
    void modelDataChanged();
    void dragKeysChanged();
    void dropKeysChanged();
    void passingDragInfoChanged();
    void acceptedDropTypeChanged();
    void swipeLeftActionChanged(QQmlComponent* action);
    void swipeRightActionChanged(QQmlComponent* action);
    void isSwipingChanged();
    void pressedChanged();

    // The list emits these.
    void clicked(tyxQuickMouseEvent* mouse);
    void pressAndHold(QPointF localPos);
    void dragStarted();
    void drop(QVariantMap info, tyxQuickTouchDragHandle* handle);

private:
    void onSwipeActionStateChanged(const QString& state);
    void endSwipingIfAtRest();

    tyxColumnView::RoleValues m_modelData{this};
    QStringList m_dragKeys;
    QStringList m_dropKeys;
    QVariantMap m_passingDragInfo;
    tyxQuickTouchList::DropTypes m_acceptedDropType = tyxQuickTouchList::None;
    QPointer<QQmlComponent> m_swipeLeftAction;
    QPointer<QQmlComponent> m_swipeRightAction;
    /// By direction.
    std::array<QPointer<QQuickItem>, 2> m_actionItems;
    /// What the row showed when an action last asked to commit.
    QPersistentModelIndex m_recordInQuestion;
    bool m_isSwiping = false;
    bool m_pressed = false;
};
