#pragma once

#include "input/tyxQuickTouchDragHandle.h"

/// TYXTouchDropZone: a target for touch drags. It stays silent unless the drag has one of its keys.
class tyxQuickTouchDropZone : public QQuickItem, public tyxQuickTouchDrag::Listener
{
    Q_OBJECT
    Q_PROPERTY(QStringList dropKeys READ dropKeys WRITE setDropKeys NOTIFY dropKeysChanged)
    Q_PROPERTY(bool containsDrag READ containsDrag NOTIFY containsDragChanged)

public:
    using Info = tyxQuickTouchDrag::Info;
    using DragSignal = void (tyxQuickTouchDropZone::*)(QVariantMap, tyxQuickTouchDragHandle*);

    explicit tyxQuickTouchDropZone(QQuickItem* parent = nullptr);

    QStringList dropKeys() const { return m_dropKeys; }
    void setDropKeys(const QStringList& keys);
    /// Whether a drag with a matching key is over the zone.
    bool containsDrag() const { return m_containsDrag; }

    bool capturesHorizontalSpan() const override { return false; }
    void onDragEntered(const Info* info) override;
    void onDragMoved(const Info* info) override;
    void onDragExited(const Info* info) override;
    void onDragDropped(const Info* info) override;

    /// The map that the signals carry; `matched` says whether the drag has one of the zone's keys.
    QVariantMap processDragInfo(const Info* info, bool& matched) const;
    /// Emits the signal if the drag matches, then updates containsDrag.
    void processEvent(const Info* info, DragSignal signal, bool keepContainsDrag);

signals:
    void dropKeysChanged();
    void containsDragChanged();

    /// `info` has "globalPosition", "position", "payload", "dragKeys", "dropKeys" and "matchingKeys".
    void dragEntered(QVariantMap info, tyxQuickTouchDragHandle* handle);
    void dragMoved(QVariantMap info, tyxQuickTouchDragHandle* handle);
    void dragExited(QVariantMap info, tyxQuickTouchDragHandle* handle);
    void drop(QVariantMap info, tyxQuickTouchDragHandle* handle);

protected slots:
    void onEnabledChanged();

private:
    void setContainsDrag(bool containsDrag);

    QStringList m_dropKeys;
    bool m_containsDrag = false;
    /// What containsDrag becomes when the signal being emitted returns; a nested event overrules it.
    bool m_willContainDrag = false;
};
