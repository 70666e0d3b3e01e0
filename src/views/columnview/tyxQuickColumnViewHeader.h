#pragma once

#include <private/qquickrectangle_p.h>

/// TYXColumnViewColumnHeader: stays at the top of a column view while the rows scroll beneath it.
class tyxQuickColumnViewHeader : public QQuickRectangle
{
    Q_OBJECT
    Q_PROPERTY(bool resizingColumn READ resizingColumn WRITE setResizingColumn NOTIFY resizingColumnChanged)

public:
    explicit tyxQuickColumnViewHeader(QQuickItem* parent = nullptr);

    /// Set by the header's QML while a column's border is dragged; the view then holds still.
    bool resizingColumn() const { return m_resizingColumn; }
    void setResizingColumn(bool resizing);

public slots:
    void overrideMouseCursor(Qt::CursorShape cursorShape);
    void restoreMouseCursor();

signals:
    void resizingColumnChanged();

private:
    bool m_resizingColumn = false;
};
