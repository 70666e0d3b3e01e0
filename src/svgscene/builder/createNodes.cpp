/*
 * Builds a scene graph from an SVG file: the cache's method loads the document and sets up a root
 * and a painter, then the free function walks the elements recursively. The painter serves as a
 * carrier of style, from which each shape copies its brush and pen. Transforms do not come from
 * the painter but from the elements, one node for each. Nodes are appended to their parent as they
 * are made, and those with an id are also entered in the hash.
 */
#include "svgscene/builder/createNodes.h"

#include "svg/model/QSvgTinyDocument.h"
#include "svg/model/styleScopes.h"
#include "svg/painting.h"
#include "svg/style/QSvgExtraStates.h"
#include "svg/style/painterStyles.h"
#include "svgscene/nodes/tyxSvgNode.h"
#include "svgscene/nodes/tyxTransformNode.h"
#include "utils/logging.h"

#include <QPainter>
#include <QUrl>

#include <memory>

using tyxsvg::QSvgNode;

namespace {

QString fileNameOf(const QUrl& source)
{
    // A URL that is not local is read as a Qt resource: qrc:/icons/a.svg becomes :/icons/a.svg.
    return source.isLocalFile() ? source.toLocalFile() : QLatin1Char(':') + source.path(QUrl::FullyDecoded);
}

/// A document's pen as a stroke node reads it. To the node, as to QPainter, a width of 0 means a thin line.
QPen strokeNodePen(QPen pen)
{
    if (pen.widthF() == 0)
        pen.setStyle(Qt::NoPen);
    return withDashesScaled(pen, pen.widthF());
}

tyxSvgNode* createShape(const QPainterPath& outline, const QPainter& style, tyxSvgCache* cache,
                        const DashesLeft& dashesLeft)
{
    auto* fill = new tyxSvgPathNode(cache);
    fill->setPainterPath(outline);
    fill->setBrush(style.brush());
    fill->update();

    // The pen goes into use first, so that the outline is stroked only once.
    auto* stroke = new tyxSvgPathStrokeNode(cache, dashesLeft);
    stroke->setPen(strokeNodePen(style.pen()));
    stroke->update();
    stroke->setPainterPath(outline);
    stroke->update();
    return new tyxSvgNode(fill, stroke);
}

/// Appends the nodes of a group, without its children, or of a shape. Returns the one that its id stands for.
QSGNode* appendElement(QSGNode* parent, QSvgNode* element, const QPainter& style, tyxSvgCache* cache,
                       const DashesLeft& dashesLeft)
{
    auto* node = new tyxTransformNode;
    // Only the element's own transform goes in, since those of its ancestors sit in the nodes
    // above. Using the painter's matrix would count them twice.
    if (const auto* own = element->styleProperty(tyxsvg::QSvgStyleProperty::TRANSFORM))
        node->setTransform(static_cast<const tyxsvg::QSvgTransformStyle*>(own)->transform());
    parent->appendChildNode(node);

    const QPainterPath* outline = element->path();
    if (!outline)
        return node;
    node->appendChildNode(createShape(*outline, style, cache, dashesLeft));
    // For a shape, the id stands for the node with fill and stroke, not for the transform node
    // around it.
    return node->firstChild();
}

} // namespace

void createNodes(tyxsvg::QSvgExtraStates& states, QPainter* painter, tyxSvgCache* cache,
                 const DashesLeft& dashesLeft, QSGNode* parent, QSvgNode* element,
                 QHash<QString, QSGNode*>& namedNodes)
{
    // Lives until this call returns, and so spans the recursion below, in which the children
    // inherit from the painter.
    const tyxsvg::OwnStyleScope style(element, painter, states);
    QSGNode* node = parent;
    switch (element->type()) {
    // The document gets no node of its own: its children go directly below the parent.
    case QSvgNode::DOC:
        break;
    case QSvgNode::G:
    case QSvgNode::ARC:
    case QSvgNode::CIRCLE:
    case QSvgNode::ELLIPSE:
    case QSvgNode::LINE:
    case QSvgNode::PATH:
    case QSvgNode::POLYGON:
    case QSvgNode::POLYLINE:
    case QSvgNode::RECT:
        node = appendElement(parent, element, *painter, cache, dashesLeft);
        // A repeated id replaces the earlier entry, so the last element with it is the one found.
        if (!element->nodeId().isEmpty())
            namedNodes.insert(element->nodeId(), node);
        break;
    case QSvgNode::TEXT:
    case QSvgNode::TEXTAREA:
    case QSvgNode::TSPAN:
    case QSvgNode::USE:
        qCWarning(log_tyx_svg) << "Unsupported node type" << int(element->type());
        // Returning here leaves out the children too.
        return;
    default:
        return;
    }

    if (element->isStructure()) {
        for (QSvgNode* child : static_cast<tyxsvg::QSvgStructureNode*>(element)->children())
            createNodes(states, painter, cache, dashesLeft, node, child, namedNodes);
    }
}

QSGNode* tyxSvgCache::createNodes(const QUrl& source, QHash<QString, QSGNode*>& namedNodes,
                                  QSizeF& sourceSize)
{
    // The document is destroyed when this method returns, so no node may keep a pointer into it.
    const std::unique_ptr<tyxsvg::QSvgTinyDocument> document(
        tyxsvg::QSvgTinyDocument::load(fileNameOf(source)));
    if (!document)
        return nullptr;
    const QRectF viewBox = document->viewBox();
    sourceSize = viewBox.size();

    auto* root = new QSGTransformNode;
    auto* origin = new QSGTransformNode;
    // Moves the corner of the view box to the origin: for a box at (10, 20), a point at (10, 20)
    // lands on (0, 0). The shift has its own node, so a matrix set on the root does not overwrite
    // it.
    origin->setMatrix(QTransform::fromTranslate(-viewBox.x(), -viewBox.y()));
    root->appendChildNode(origin);

    // QPainter needs a device to hold its state, and one pixel is enough. The image is declared
    // first because it must outlive the painter.
    QImage canvas(1, 1, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    painter.setPen(tyxsvg::defaultPen());
    painter.setBrush(Qt::black);
    tyxsvg::QSvgExtraStates states;
    // Hidden strokes count too: their outlines are cut all the same, and QML may show them.
    const auto dashesLeft = std::make_shared<qreal>(tyxsvg::DrawAllowance::kMostDashes);

    qCDebug(log_tyx_svg) << "Creating nodes for:" << source;
    ::createNodes(states, &painter, this, dashesLeft, origin, document.get(), namedNodes);
    return root;
}
