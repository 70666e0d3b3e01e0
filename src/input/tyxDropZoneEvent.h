#pragma once

#include "input/tyxMimeData.h"

class QDropEvent;

/// TYXDropZoneEvent: QML's access to a drag event of the platform, while that is being delivered.
/// Without such an event it reads neutral values and ignores writes.
class tyxDropZoneEvent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool accepted READ isAccepted WRITE setAccepted)
    Q_PROPERTY(int x READ x)
    Q_PROPERTY(int y READ y)
    Q_PROPERTY(Qt::DropAction dropAction READ dropAction WRITE setDropAction)
    Q_PROPERTY(Qt::DropAction proposedAction READ proposedAction)
    Q_PROPERTY(Qt::DropActions possibleActions READ possibleActions)
    Q_PROPERTY(tyxMimeData* mimeData READ mimeData)

public:
    explicit tyxDropZoneEvent(QDropEvent* event = nullptr, QObject* parent = nullptr);

    /// Lets go of the platform's event; to be called before that ends.
    void detach() { m_event = nullptr; }

    bool isAccepted() const;
    void setAccepted(bool accepted);
    int x() const;
    int y() const;
    Qt::DropAction dropAction() const;
    void setDropAction(Qt::DropAction action);
    Qt::DropAction proposedAction() const;
    Qt::DropActions possibleActions() const;
    /// Converted at the first request, since that may have to fetch the data from another process.
    tyxMimeData* mimeData();

public slots:
    void acceptProposedAction();

private:
    QDropEvent* m_event;
    tyxMimeData* m_mimeData = nullptr;
};
