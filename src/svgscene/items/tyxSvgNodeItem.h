#pragma once

#include "svgscene/items/PaintOverride.h"
#include "svgscene/items/tyxStroke.h"

#include <QQuickItem>

class tyxSvgNode;

/// TYXSvgNode: as a direct child of a TYXSvgItem, stands for the element whose id is `nodeId`.
///
/// The item's position, rotation, scale and transforms move the element, in the element's own coordinates.
/// A shape also takes the item's colours, gradients, stroke, opacity and visibility; a group does not.
class tyxSvgNodeItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString nodeId READ nodeId WRITE setNodeId NOTIFY nodeIdChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY strokeColorChanged)
    Q_PROPERTY(tyxStroke* stroke READ stroke CONSTANT)
    Q_PROPERTY(tyxGradient* fillGradient READ fillGradient CONSTANT)
    Q_PROPERTY(tyxGradient* strokeGradient READ strokeGradient CONSTANT)
    Q_PROPERTY(QRectF boundingBox READ boundingBox NOTIFY boundingBoxChanged)

public:
    explicit tyxSvgNodeItem(QQuickItem* parent = nullptr);

    // For the SVG item, while it synchronises.

    /// Takes the colours and the bounding box from a shape that is met for the first time.
    void fetchNode(tyxSvgNode* node);
    /// Writes the item's settings into a shape.
    void updateNode(tyxSvgNode* node);
    /// Writes the item's matrix into the transform node of an element.
    void updateNode(QSGNode* node);
    /// The nodes served so far are gone. The element's next ones are made to look the same.
    void forgetNode();
    /// The next node served stands for another element.
    void forgetElement();

signals:
    void nodeIdChanged();
    void fillColorChanged();
    void strokeColorChanged();
    void boundingBoxChanged();

public slots:
    void updateTransform();
    /// Takes effect when the SVG item next synchronises, which this does not ask for.
    void setNodeId(const QString& id);
    QString nodeId() const { return m_nodeId; }
    /// Of the shape's outline, in the element's own coordinates.
    QRectF boundingBox() const { return m_boundingBox; }
    void setFillColor(const QColor& color);
    QColor fillColor() const { return m_fillPaint.color(); }
    void setStrokeColor(const QColor& color);
    QColor strokeColor() const { return m_strokePaint.color(); }
    tyxStroke* stroke() { return &m_stroke; }
    tyxGradient* fillGradient() { return m_fillPaint.gradient(); }
    tyxGradient* strokeGradient() { return m_strokePaint.gradient(); }

protected slots:
    void strokeChanged();
    void fillGradientChanged();
    void strokeGradientChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    bool hasBinding(const char* property);
    QPen restyled(QPen pen);
    void updateSvgItem();

    // Only compared, never followed: the scene graph deletes nodes without notice.
    const void* m_servedShape = nullptr;
    const void* m_servedTransform = nullptr;

    QString m_nodeId;
    tyxStroke m_stroke;
    PaintOverride m_fillPaint;
    PaintOverride m_strokePaint;
    QRectF m_boundingBox;
    bool m_transformDirty = false;
};
