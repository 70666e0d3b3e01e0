#pragma once

#include <QQuickItem>
#include <QQuickWindow>

// Whether an item can take part in a drag, and what takes it out of one.

namespace tyxInput {

inline bool takesInput(const QQuickItem* item)
{
    return item && item->window() && item->isVisible() && item->isEnabled();
}

/// Whether the change, as itemChange() gets it, hides or disables the item or takes it out of its window.
inline bool losesInput(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData& data)
{
    if (change == QQuickItem::ItemVisibleHasChanged || change == QQuickItem::ItemEnabledHasChanged)
        return !data.boolValue;
    return change == QQuickItem::ItemSceneChange && !data.window;
}

/// Qt tells the items nothing when their window is hidden: they keep their grabs and their hover, and the
/// release that would end a press never comes. This tells an item, through the function given.
class WindowWatch
{
public:
    WindowWatch() = default;
    Q_DISABLE_COPY(WindowWatch)
    ~WindowWatch() { QObject::disconnect(m_connection); }

    /// To be called from the item's itemChange(), which follows it from one window to the next.
    template <typename Item>
    void follow(Item* item, QQuickItem::ItemChange change, const QQuickItem::ItemChangeData& data,
                void (Item::*hidden)())
    {
        if (change != QQuickItem::ItemSceneChange)
            return;
        QObject::disconnect(m_connection);
        if (data.window) {
            m_connection =
                QObject::connect(data.window, &QWindow::visibleChanged, item, [item, hidden](bool shown) {
                    if (!shown)
                        (item->*hidden)();
                });
        }
    }

private:
    QMetaObject::Connection m_connection;
};

} // namespace tyxInput
