/*
 * Keeps the header's resizing flag, announcing changes of it, and lets callers set and restore the
 * mouse cursor.
 */
#include "views/columnview/tyxQuickColumnViewHeader.h"

#include "utils/properties.h"

#include <QCursor>
#include <QGuiApplication>

tyxQuickColumnViewHeader::tyxQuickColumnViewHeader(QQuickItem* parent) : QQuickRectangle(parent) {}

void tyxQuickColumnViewHeader::setResizingColumn(bool resizing)
{
    tyxUtils::setAndNotify(this, m_resizingColumn, resizing,
                           &tyxQuickColumnViewHeader::resizingColumnChanged);
}

void tyxQuickColumnViewHeader::overrideMouseCursor(Qt::CursorShape cursorShape)
{
    // Qt stacks these for the whole application, so each call needs one restoreMouseCursor() to
    // bring back the earlier shape.
    QGuiApplication::setOverrideCursor(cursorShape);
}

void tyxQuickColumnViewHeader::restoreMouseCursor()
{
    QGuiApplication::restoreOverrideCursor();
}
