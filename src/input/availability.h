#pragma once

#include <QQuickItem>

// Whether an item can take part in a drag.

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

} // namespace tyxInput
