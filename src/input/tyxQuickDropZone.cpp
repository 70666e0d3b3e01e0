#include "input/tyxQuickDropZone.h"

#include "input/availability.h"
#include "utils/file.h"

#include <QPointer>
#include <private/qquickdrag_p.h>
#include <private/qquickwindow_p.h>

tyxQuickDropZone::tyxQuickDropZone(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemAcceptsDrops);
}

// During a move or a drop the window walks its list of targets, and would crash if the zone's entry went with
// the zone. So a stand-in holds the entry until that is over.
tyxQuickDropZone::~tyxQuickDropZone()
{
    QQuickDragGrabber* targets = window() ? QQuickWindowPrivate::get(window())->dragGrabber : nullptr;
    if (!targets)
        return;
    for (auto* target : *targets) {
        if (target->object() != this)
            continue;
        auto* standIn = new QQuickItem;
        standIn->setParent(window());
        standIn->deleteLater();
        target->setObject(standIn);
    }
}

bool tyxQuickDropZone::containsFileTypes(QList<QUrl> urls, QStringList supportedFileTypes) const
{
    return tyxUtils::file::containsFileExtensions(urls, supportedFileTypes);
}

bool tyxQuickDropZone::isDirectory(QUrl url) const
{
    return tyxUtils::file::isDirectory(url);
}

QStringList tyxQuickDropZone::filterFileTypes(QList<QUrl> urlList, QStringList supportedFileTypes) const
{
    using namespace tyxUtils::file;
    const auto neverCancel = [] { return false; };
    return filesFromUrls(urlList, regularExpressionFromFileExtensions(supportedFileTypes), true, neverCancel);
}

void tyxQuickDropZone::dragEnterEvent(QDragEnterEvent* event)
{
    deliver(event, &tyxQuickDropZone::dragEnter);
}

void tyxQuickDropZone::dragMoveEvent(QDragMoveEvent* event)
{
    deliver(event, &tyxQuickDropZone::dragMove);
}

void tyxQuickDropZone::dragLeaveEvent(QDragLeaveEvent*)
{
    emit dragLeave();
}

void tyxQuickDropZone::dropEvent(QDropEvent* event)
{
    // Qt drops on the target of the last move, whatever has become of it since.
    if (tyxInput::takesInput(this)) {
        deliver(event, &tyxQuickDropZone::drop);
    } else {
        event->ignore();
        emit dragLeave();
    }
}

void tyxQuickDropZone::deliver(QDropEvent* event, void (tyxQuickDropZone::*signal)(tyxDropZoneEvent*))
{
    const QPointer<tyxDropZoneEvent> wrapper = new tyxDropZoneEvent(event);
    emit(this->*signal)(wrapper);
    if (wrapper) {
        wrapper->detach();
        wrapper->deleteLater();
    }
}
