/*
 * Shows a drawing as a tree of scene graph nodes that comes from a shared cache. The cache is
 * looked up through the QML engine once a window is known. A changed source or a lost scene graph
 * makes updatePaintNode() rebuild the tree; after that, each frame's update serves the child node
 * items, scales the root and updates the path nodes.
 */
#include "svgscene/items/tyxSvgItem.h"

#include "svgscene/cache/tyxSvgCacheProvider.h"
#include "svgscene/items/tyxSvgNodeItem.h"
#include "svgscene/nodes/tyxSvgNode.h"
#include "utils/properties.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>

#include <utility>

namespace {

// A QQuickView created in C++ is not itself a QML object, but has an engine of its own.
QQmlEngine* engineOf(QQuickWindow* window)
{
    if (QQmlEngine* engine = qmlEngine(window))
        return engine;
    const auto* view = qobject_cast<QQuickView*>(window);
    return view ? view->engine() : nullptr;
}

tyxSvgCache* cacheOf(const QQmlEngine* engine)
{
    if (!engine)
        return nullptr;
    const QVariant root = engine->rootContext()->contextProperty(QStringLiteral("tyxQuickRoot"));
    auto* provider = dynamic_cast<tyxSvgCacheProvider*>(root.value<QObject*>());
    return provider ? provider->svgTextureCache() : nullptr;
}

} // namespace

tyxSvgItem::tyxSvgItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void tyxSvgItem::updateNode(QSGNode* node)
{
    if (auto* pathNode = dynamic_cast<tyxSvgPathNode*>(node))
        pathNode->update();
    for (QSGNode* child = node->firstChild(); child; child = child->nextSibling())
        updateNode(child);
}

void tyxSvgItem::setSource(const QUrl& url)
{
    // With |= a second write before the next frame cannot clear a change that is still to be
    // drawn.
    m_sourceDirty |= tyxUtils::assign(m_source, url);
    // An item that is constructed inside a window is never told that it entered one.
    if (!m_cache)
        takeCache(window());
    update();
    emit sourceChanged();
}

void tyxSvgItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange)
        takeCache(value.window);
    QQuickItem::itemChange(change, value);
}

QSGNode* tyxSvgItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    QSGNode* root = oldNode;
    // Without a cache the flags stay raised, so the tree is built as soon as there is one.
    if (m_cache && (m_sourceDirty || m_treeLost)) {
        // The map points into the old tree, so it is emptied before the tree goes.
        m_nodes.clear();
        delete oldNode;
        root = buildTree();
    }
    if (!root)
        return nullptr;

    // The children go first, so that the path nodes are updated with the new paint and visibility.
    // The cast relies on the root being a transform node.
    serveNodeItems();
    static_cast<QSGTransformNode*>(root)->setMatrix(scaleToItem());
    updateNode(root);
    return root;
}

void tyxSvgItem::releaseResources()
{
    invalidateSceneGraph();
}

void tyxSvgItem::invalidateSceneGraph()
{
    // The scene graph deletes the nodes itself, so here the pointers are just dropped.
    m_nodes.clear();
    m_treeLost = true;
}

void tyxSvgItem::takeCache(QQuickWindow* window)
{
    // Leaving a window keeps the cache for the next one.
    if (!window)
        return;
    tyxSvgCache* cache = cacheOf(engineOf(window));
    if (!cache)
        cache = cacheOf(qmlEngine(this));
    if (cache) {
        m_cache = cache;
        update();
    }
}

QSGNode* tyxSvgItem::buildTree()
{
    const bool isNewDrawing = std::exchange(m_sourceDirty, false);
    m_treeLost = false;
    for (tyxSvgNodeItem* item : nodeItems()) {
        // A rebuilt tree of the same drawing gets the paint applied before; in a new drawing the
        // same id means another element.
        if (isNewDrawing)
            item->forgetElement();
        else
            item->forgetNode();
    }
    if (m_source.isEmpty())
        return nullptr;

    QSGNode* root = m_cache->createNodes(m_source, m_nodes, m_sourceSize);
    // This runs in the scene graph's thread, so the signal is queued to reach the item's own.
    QMetaObject::invokeMethod(this, &tyxSvgItem::sourceSizeChanged, Qt::QueuedConnection);
    emit nodesChanged();
    return root;
}

QVector<tyxSvgNodeItem*> tyxSvgItem::nodeItems() const
{
    QVector<tyxSvgNodeItem*> items;
    for (QQuickItem* child : childItems()) {
        if (auto* item = qobject_cast<tyxSvgNodeItem*>(child))
            items.append(item);
    }
    return items;
}

void tyxSvgItem::serveNodeItems()
{
    for (tyxSvgNodeItem* item : nodeItems()) {
        QSGNode* node = namedNode(item->nodeId());
        // The cast picks the overload for shapes. Other nodes just receive the item's transform.
        if (node && node->type() == QSGNode::BasicNodeType)
            item->updateNode(static_cast<tyxSvgNode*>(node));
        else if (node)
            item->updateNode(node);
    }
}

QMatrix4x4 tyxSvgItem::scaleToItem() const
{
    QMatrix4x4 matrix;
    // A scale of zero hides the drawing and avoids dividing by an empty size. Otherwise the axes
    // scale apart: a 100 x 50 view box in a 200 x 200 item gets 2 and 4.
    if (m_sourceSize.isEmpty() || size().isEmpty())
        matrix.scale(0, 0);
    else
        matrix.scale(float(width() / m_sourceSize.width()), float(height() / m_sourceSize.height()));
    return matrix;
}
