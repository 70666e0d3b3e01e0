#pragma once

#include "input/tyxDropZoneEvent.h"

#include <QQuickItem>
#include <QUrl>

/// TYXDropZone: a target for drags of the platform. QML accepts or refuses each step through its event.
class tyxQuickDropZone : public QQuickItem
{
    Q_OBJECT

public:
    explicit tyxQuickDropZone(QQuickItem* parent = nullptr);
    /// From a slot of dragEnter(), use deleteLater(): the window is still searching among its items.
    ~tyxQuickDropZone() override;

    /// Whether any of the URLs is a directory or has one of the extensions.
    Q_INVOKABLE bool containsFileTypes(QList<QUrl> urls, QStringList supportedFileTypes) const;
    Q_INVOKABLE bool isDirectory(QUrl url) const;
    /// The paths of the files that have one of the extensions; directories are searched to any depth.
    Q_INVOKABLE QStringList filterFileTypes(QList<QUrl> urlList, QStringList supportedFileTypes) const;

signals:
    void dragEnter(tyxDropZoneEvent* event);
    void dragMove(tyxDropZoneEvent* event);
    void dragLeave();
    void drop(tyxDropZoneEvent* event);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void deliver(QDropEvent* event, void (tyxQuickDropZone::*signal)(tyxDropZoneEvent*));
};
