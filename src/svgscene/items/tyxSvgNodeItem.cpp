/*
 * Carries a QML item's paint, stroke, opacity, visibility and transform over to one element of the
 * parent SVG item. Changes in QML just note what is new and ask the SVG item for an update; during
 * that update it calls updateNode(), which writes to the scene graph. The last served nodes are
 * remembered so that a new one is recognised and gets everything again. The item's matrix is
 * watched through its own transform node.
 */
#include "svgscene/items/tyxSvgNodeItem.h"

#include "svgscene/items/RedirectingTransformNode.h"
#include "svgscene/items/tyxSvgItem.h"
#include "svgscene/nodes/tyxSvgNode.h"
#include "svgscene/nodes/tyxTransformNode.h"
#include "utils/properties.h"

#include <QQmlEngine>
#include <private/qqmlproperty_p.h>
#include <private/qqmlpropertyindex_p.h>
#include <private/qquickitem_p.h>

class tyxSvgNodeItemPrivate : public QQuickItemPrivate
{
public:
    QSGTransformNode* createTransformNode() override
    {
        auto* node = new RedirectingTransformNode;
        // The signal comes from the render thread, so it is queued to run the slot in the item's
        // thread.
        QObject::connect(node, &RedirectingTransformNode::transformChanged,
                         static_cast<tyxSvgNodeItem*>(q_ptr), &tyxSvgNodeItem::updateTransform,
                         Qt::QueuedConnection);
        return node;
    }

    /// An Animator moves only the item's node. But Qt Quick may get round to that node after the SVG item.
    QMatrix4x4 currentMatrix() const
    {
        // With a move or resize still pending, the node's matrix is out of date, and the item's
        // properties are used instead.
        if (itemNodeInstance && !(dirtyAttributes & (TransformUpdateMask | Size)))
            return itemNodeInstance->matrix();
        QTransform transform;
        itemToParentTransform(transform);
        return transform;
    }
};

tyxSvgNodeItem::tyxSvgNodeItem(QQuickItem* parent) : QQuickItem(*new tyxSvgNodeItemPrivate, parent)
{
    connect(stroke(), &tyxStroke::strokeChanged, this, &tyxSvgNodeItem::strokeChanged);
    connect(fillGradient(), &tyxGradient::gradientChanged, this, &tyxSvgNodeItem::fillGradientChanged);
    connect(strokeGradient(), &tyxGradient::gradientChanged, this, &tyxSvgNodeItem::strokeGradientChanged);
    // The base constructor sets the parent before this class's itemChange() can be reached, so the
    // SVG item is told here.
    updateSvgItem();
}

void tyxSvgNodeItem::fetchNode(tyxSvgNode* node)
{
    m_servedShape = node;
    // A fill that is not visible counts as transparent, whatever colour its brush holds.
    m_fillPaint.meetNode(node->isFillVisible() ? node->fill()->brush().color() : Qt::transparent,
                         hasBinding("fillColor"));
    m_strokePaint.meetNode(node->isStrokeVisible() ? node->stroke()->brush().color() : Qt::transparent,
                           hasBinding("strokeColor"));

    m_boundingBox = node->fill()->boundingBox();
    QMetaObject::invokeMethod(this, &tyxSvgNodeItem::boundingBoxChanged, Qt::QueuedConnection);

    // The new node's parent has not had the item's matrix yet, even if the item has not moved.
    m_transformDirty = true;
    updateNode(node->parent());
}

void tyxSvgNodeItem::updateNode(tyxSvgNode* node)
{
    if (node != m_servedShape)
        fetchNode(node);
    updateNode(node->parent());

    // Opacity 0 counts as hidden, and the node then keeps its last opacity.
    const bool shown = isVisible() && opacity() > 0;
    node->setFillVisible(shown);
    node->setStrokeVisible(shown);
    if (shown)
        node->setOpacity(float(opacity()));

    if (const auto brush = m_fillPaint.takeBrush(node->fill()->gradientBrush(), hasBinding("fillColor")))
        node->fill()->setBrush(*brush);

    // Starts from the pending pen, so its brush stays when there is no new one to hand out.
    QPen pen = node->stroke()->pendingPen();
    if (const auto brush =
            m_strokePaint.takeBrush(node->stroke()->gradientBrush(), hasBinding("strokeColor")))
        pen.setBrush(*brush);
    node->stroke()->setPen(restyled(pen));
    // The SVG item updates only what is shown, and a pen that stayed pending could not be taken back.
    node->stroke()->update();
}

void tyxSvgNodeItem::updateNode(QSGNode* node)
{
    auto* element = dynamic_cast<tyxTransformNode*>(node);
    if (!element || (!m_transformDirty && element == m_servedTransform))
        return;

    const auto* self = static_cast<tyxSvgNodeItemPrivate*>(QQuickItemPrivate::get(this));
    // Built from the element's own transform each time, so repeated updates do not add up. The
    // item's matrix acts first, which makes its moves count in the element's coordinates.
    element->setMatrix(QMatrix4x4(element->transform()) * self->currentMatrix());
    m_servedTransform = element;
    m_transformDirty = false;
}

// Must be called when the tree goes: a new node may be allocated at an old one's address and would
// then pass for already served.
void tyxSvgNodeItem::forgetNode()
{
    m_servedShape = nullptr;
    m_servedTransform = nullptr;
}

void tyxSvgNodeItem::forgetElement()
{
    forgetNode();
    m_fillPaint.forgetElement();
    m_strokePaint.forgetElement();
}

void tyxSvgNodeItem::updateTransform()
{
    m_transformDirty = true;
    updateSvgItem();
}

void tyxSvgNodeItem::setNodeId(const QString& id)
{
    // Another id means another element, which must not inherit the paint applied to the last one.
    if (tyxUtils::assign(m_nodeId, id))
        forgetElement();
    emit nodeIdChanged();
}

void tyxSvgNodeItem::setFillColor(const QColor& color)
{
    m_fillPaint.setColor(color);
    updateSvgItem();
    emit fillColorChanged();
}

void tyxSvgNodeItem::setStrokeColor(const QColor& color)
{
    m_strokePaint.setColor(color);
    updateSvgItem();
    emit strokeColorChanged();
}

void tyxSvgNodeItem::strokeChanged()
{
    updateSvgItem();
}

void tyxSvgNodeItem::fillGradientChanged()
{
    m_fillPaint.noteGradientChange();
    updateSvgItem();
}

void tyxSvgNodeItem::strokeGradientChanged()
{
    m_strokePaint.noteGradientChange();
    updateSvgItem();
}

void tyxSvgNodeItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    switch (change) {
    case ItemParentHasChanged:
        // Under a new parent the same id may name an element of another drawing.
        forgetElement();
        updateSvgItem();
        break;
    case ItemVisibleHasChanged:
        updateTransform(); // The node of a hidden item notices no move.
        break;
    case ItemOpacityHasChanged:
        updateSvgItem();
        break;
    default:
        break;
    }
    QQuickItem::itemChange(change, value);
}

bool tyxSvgNodeItem::hasBinding(const char* property)
{
    return QQmlPropertyPrivate::binding(this, QQmlPropertyIndex(staticMetaObject.indexOfProperty(property)));
}

QPen tyxSvgNodeItem::restyled(QPen pen)
{
    // A stroke to which the document gave no width stays away until it gets one.
    const bool hasNoWidth = pen.style() == Qt::NoPen;
    // A width set from QML brings the stroke to life as a solid line.
    if (hasNoWidth && m_stroke.isWidthSet())
        pen.setStyle(Qt::SolidLine);
    m_stroke.setPenFromSvg(pen);
    // Asks the pen from before the settings, since a dash pattern would have changed the style of
    // the other from Qt::NoPen.
    return pen.style() == Qt::NoPen ? pen : m_stroke.pen();
}

void tyxSvgNodeItem::updateSvgItem()
{
    // Does nothing without a parent or under another kind of item, so a node item works just as a
    // direct child.
    if (auto* svgItem = dynamic_cast<tyxSvgItem*>(parentItem()))
        svgItem->update();
}
