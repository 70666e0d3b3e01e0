#include "input/tyxQuickDragHandler.h"

#include "input/availability.h"
#include "utils/properties.h"
#include "utils/tyxQuickUtils.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QSGTextureProvider>
#include <QScopedValueRollback>
#include <QTimer>
#include <private/qsgadaptationlayer_p.h>

#include <utility>

namespace {

/// The platform runs one drag at a time. While it does, this is whose it is and how to stop it.
struct RunningDrag
{
    const QPointer<tyxQuickDragHandler> owner;
    QTimer cancellation{};
};

RunningDrag* runningDrag = nullptr;

bool drawsFrames(QQuickWindow* window)
{
    const QWindow* embedding = QQuickRenderControl::renderWindowFor(window);
    const QWindow* shown = embedding ? embedding : window;
    return shown && shown->isVisible() && shown->isExposed();
}

/// The texture's resolution in the delegate's proportions.
QImage fitToDelegate(const QImage& texture, const QSizeF& delegate, double scale)
{
    if (texture.isNull() || delegate.isEmpty())
        return {};
    const float correction = static_cast<float>(delegate.height() / delegate.width()) /
                             (static_cast<float>(texture.height()) / static_cast<float>(texture.width()));
    const QSize size(static_cast<int>(texture.width() * scale),
                     static_cast<int>(texture.height() * scale * correction));
    if (size.isEmpty())
        return {};

    QImage picture = texture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(picture.width() / (delegate.width() * scale));
    return picture;
}

/// The platform places the picture with the next move, which a press held still would never bring.
void nudgeCursor()
{
    QCursor::setPos(QCursor::pos() + QPoint(1, 0));
    QCursor::setPos(QCursor::pos() - QPoint(1, 0));
}

} // namespace

tyxQuickDragHandler::tyxQuickDragHandler(QQuickItem* parent) : QQuickShaderEffectSource(parent)
{
    setAntialiasing(true);
    setFlag(ItemHasContents);
    connect(this, &tyxQuickDragHandler::delegateUpdated, this, &tyxQuickDragHandler::startDragEvent,
            Qt::QueuedConnection);
}

tyxQuickDragHandler::~tyxQuickDragHandler()
{
    cancelDrag();
    // Qt still needs the drags it has not deleted: one may be running, another serving the process it was
    // dropped on.
    for (QDrag* drag : findChildren<QDrag*>(QString(), Qt::FindDirectChildrenOnly))
        drag->setParent(QCoreApplication::instance());
}

void tyxQuickDragHandler::setDelegate(QQmlComponent* delegate)
{
    m_delegate = delegate;
    // Until then, the objects that the delegate refers to may not exist.
    if (isComponentComplete())
        createDelegateItem();
}

void tyxQuickDragHandler::setHotSpot(const QPointF& hotSpot)
{
    m_hotSpotSet = true;
    tyxUtils::setAndNotify(this, m_hotSpot, hotSpot, &tyxQuickDragHandler::hotSpotChanged);
}

void tyxQuickDragHandler::setMimeData(QString mimeType, QString mimeData)
{
    m_mimeEntries.insert(mimeType, mimeData);
}

void tyxQuickDragHandler::clearMimeData()
{
    m_mimeEntries.clear();
}

void tyxQuickDragHandler::executeDrag()
{
    if (m_dragging)
        return;
    m_dragging = true;
    m_cancelled = !drawsFrames(window());
    m_watchedWindow = window();
    if (m_watchedWindow)
        m_watchedWindow->installEventFilter(this);

    const QPointer<QObject> alive(this);
    emit dragStarted();
    if (!alive)
        return;
    if (m_cancelled) {
        skipGrab();
    } else {
        m_grabPending = true;
        update();
    }
}

void tyxQuickDragHandler::cancelDrag()
{
    m_cancelled = true;
    if (m_grabPending)
        skipGrab();
    // Not at once: the caller may be a target in the middle of a drag event, even of a successful drop.
    if (runningDrag && runningDrag->owner == this)
        runningDrag->cancellation.start();
}

void tyxQuickDragHandler::componentComplete()
{
    QQuickShaderEffectSource::componentComplete();
    if (m_delegate)
        createDelegateItem();
}

void tyxQuickDragHandler::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickShaderEffectSource::itemChange(change, data);
    if (tyxInput::losesInput(change, data))
        cancelDrag();
}

bool tyxQuickDragHandler::eventFilter(QObject*, QEvent* event)
{
    // The release that ends a running drag goes to the platform and does not get here.
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
            cancelDrag();
        break;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        cancelDrag();
        break;
    case QEvent::Hide:
    case QEvent::Expose:
        if (!drawsFrames(window()))
            cancelDrag();
        break;
    default:
        break;
    }
    return false;
}

QSGNode* tyxQuickDragHandler::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data)
{
    if (!m_grabPending) {
        delete oldNode;
        return nullptr;
    }
    // The delegate's own nodes may be brought up to date after this one.
    connect(window(), &QQuickWindow::afterSynchronizing, this, &tyxQuickDragHandler::grabDelegate,
            Qt::DirectConnection);
    return QQuickShaderEffectSource::updatePaintNode(oldNode, data);
}

void tyxQuickDragHandler::startDragEvent()
{
    if (!m_dragging)
        return;
    update(); // Takes the node of the grab off the screen.

    auto mimeData = std::make_unique<QMimeData>();
    for (auto entry = m_mimeEntries.cbegin(); entry != m_mimeEntries.cend(); ++entry)
        mimeData->setData(entry.key(), entry.value().toUtf8());
    // Converted now, because the drag and its data may be gone when it returns.
    tyxDragHandlerEvent event(Qt::IgnoreAction, mimeData.get(), nullptr);

    const QPointer<QObject> alive(this);
    if (!m_cancelled && !runningDrag)
        event.setDropAction(runDrag(std::move(mimeData)));
    if (!alive)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    emit dragFinished(&event);
    if (alive)
        m_dragging = false;
}

void tyxQuickDragHandler::createDelegateItem()
{
    if (m_delegateItem) {
        m_delegateItem->setParentItem(nullptr);
        m_delegateItem->deleteLater();
    }
    m_delegateItem = tyxQuickUtils::createItemFromComponent(m_delegate, nullptr, {});
    if (m_delegateItem)
        m_delegateItem->setParent(this);
    setSourceItem(m_delegateItem);
}

QSizeF tyxQuickDragHandler::delegateSize() const
{
    return m_delegateItem ? m_delegateItem->size() : QSizeF(0, 0);
}

// Runs in the render thread while the GUI thread waits.
void tyxQuickDragHandler::grabDelegate()
{
    disconnect(window(), &QQuickWindow::afterSynchronizing, this, &tyxQuickDragHandler::grabDelegate);

    const QSGTextureProvider* provider = textureProvider();
    if (auto* layer = qobject_cast<QSGLayer*>(provider ? provider->texture() : nullptr)) {
        layer->scheduleUpdate();
        layer->updateTexture();
        m_picture = fitToDelegate(layer->toImage().mirrored(), delegateSize(), scale());
    }
    m_grabPending = false;
    emit delegateUpdated();
}

void tyxQuickDragHandler::skipGrab()
{
    m_grabPending = false;
    QMetaObject::invokeMethod(this, &tyxQuickDragHandler::startDragEvent, Qt::QueuedConnection);
}

QPoint tyxQuickDragHandler::pixmapHotSpot() const
{
    if (m_hotSpotSet)
        return m_hotSpot.toPoint() * scale();
    const QSizeF size = delegateSize() * scale();
    return {static_cast<int>(size.width() / 2), static_cast<int>(size.height())};
}

Qt::DropAction tyxQuickDragHandler::runDrag(std::unique_ptr<QMimeData> mimeData)
{
    // Qt deletes the drag: another process fetches the data only after exec() has returned.
    auto* drag = new QDrag(this);
    drag->setMimeData(mimeData.release());
    drag->setPixmap(QPixmap::fromImage(m_picture));
    drag->setHotSpot(pixmapHotSpot());
    nudgeCursor();

    RunningDrag running{this};
    running.cancellation.setSingleShot(true);
    connect(&running.cancellation, &QTimer::timeout, &QDrag::cancel);
    const QScopedValueRollback<RunningDrag*> publish(runningDrag, &running);
    return drag->exec(m_supportedActions, m_defaultAction);
}
