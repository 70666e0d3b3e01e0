#pragma once

#include "svgscene/cache/tyxSvgCache.h"

#include <QQuickItem>

class tyxSvgNodeItem;

/// TYXSvgItem: shows an SVG file, stretched to the item's size and sharp at any size.
/// Its TYXSvgNode children restyle and move the elements that they name.
class tyxSvgItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QSizeF sourceSize READ sourceSize NOTIFY sourceSizeChanged)

public:
    explicit tyxSvgItem(QQuickItem* parent = nullptr);

    /// The node of the element with this id: a tyxSvgNode for a shape with an outline, else a
    /// tyxTransformNode. Null if there is none. It belongs to the scene graph and its thread.
    QSGNode* namedNode(const QString& id) const { return m_nodes.value(id); }

    /// Updates every path node from `node` down.
    static void updateNode(QSGNode* node);

signals:
    void sourceChanged();
    /// Emitted in the thread that synchronises the scene graph.
    void nodesChanged();
    void sourceSizeChanged();

public slots:
    QUrl source() const { return m_source; }
    void setSource(const QUrl& url);
    /// The size of the view box; (-1, -1) until a file has been drawn.
    QSizeF sourceSize() const { return m_sourceSize; }

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void releaseResources() override;

private slots:
    /// Qt Quick calls this by name when a window gives its scene graph up.
    void invalidateSceneGraph();

private:
    void takeCache(QQuickWindow* window);
    QSGNode* buildTree();
    QVector<tyxSvgNodeItem*> nodeItems() const;
    void serveNodeItems();
    QMatrix4x4 scaleToItem() const;

    QUrl m_source;
    tyx::refptr<tyxSvgCache> m_cache;
    bool m_sourceDirty = false;
    bool m_treeLost = false;
    QHash<QString, QSGNode*> m_nodes;
    QSizeF m_sourceSize;
};
