#pragma once

#include <QPointer>
#include <QQuickItem>

#include <memory>

class tyxQuickTouchDragHandle;

/// Drag-and-drop inside one window, without the platform's help. A tyxQuickTouchDragHandle follows the
/// finger; its Handler finds the Listener below and hands it the drag's Info.
class tyxQuickTouchDrag
{
public:
    class Handler;

    /// The state of a drag. A target may keep the pointer until onDragExited() or onDragDropped() returns.
    struct Info
    {
        QPointF globalPosition;
        /// Becomes null if a signal that the target emits destroys the handle.
        QPointer<tyxQuickTouchDragHandle> handle;
        QStringList dragKeys;
        Handler* handler = nullptr;

        /// "globalPosition", "payload" and "dragKeys".
        QVariantMap toVariantMap() const;
    };

    /// What makes a QQuickItem a drop target. Every enter is followed by one exit or one drop. A signal that
    /// the target emits may abort the drag, in which case the exit arrives inside the call that emitted it.
    class Listener
    {
    public:
        /// Whether the target keeps a drag that is above or below it, unless another target is there.
        virtual bool capturesHorizontalSpan() const = 0;
        virtual void onDragEntered(const Info* info) = 0;
        /// Also follows onDragEntered() for the move that entered.
        virtual void onDragMoved(const Info* info) = 0;
        virtual void onDragExited(const Info* info) = 0;
        virtual void onDragDropped(const Info* info) = 0;

    protected:
        ~Listener() = default;
    };

    /// Tracks the target of one drag. Held by a shared pointer, it stays alive until its last call to a
    /// target has returned, even if that call ends the drag.
    class Handler : public std::enable_shared_from_this<Handler>
    {
    public:
        /// Searches start at `root`.
        Handler(Info info, QQuickItem* root);
        Q_DISABLE_COPY(Handler)

        void handleMoveAt(const QPointF& globalPos);
        /// Drops on the current target, unless that has been hidden or disabled since the last move.
        void handleRelease();
        void abort();
        /// Tells the two, either of which may be null, and makes the new one the current target.
        void handleListenerChange(Listener* oldListener, Listener* newListener);

        Listener* currentListener() const;
        /// The target that a move to this point would have.
        Listener* getListenerAt(const QPointF& globalPos) const;
        /// The first listener at the point in or below `item`, by child order and not by z.
        static Listener* deepSearchForListener(const QPointF& globalPos, QQuickItem* item);

    private:
        void finish(void (Listener::*farewell)(const Info*));

        QPointer<QQuickItem> m_currentItem;
        Info m_info;
        QPointer<QQuickItem> m_root;
        bool m_finished = false;
    };

    /// The drag keys that `dropKeys` contains, in their order and with their repeats. Case matters.
    static QStringList matchingKeys(const QStringList& dragKeys, const QStringList& dropKeys);
};
