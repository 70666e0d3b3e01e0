#pragma once

#include "svg/style/QSvgStyle.h"

#include <QRectF>
#include <QStringList>

#include <vector>

class QPainter;
class QPainterPath;

namespace tyxsvg {

class QSvgTinyDocument;

/// An element of a drawing. It holds only the style written on it; it inherits the rest from the painter of a
/// walk that applies each node's style before visiting its children, and reverts it afterwards.
class QSvgNode
{
public:
    enum Type {
        DOC,
        G,
        DEFS,
        SWITCH,
        ANIMATION,
        ARC,
        CIRCLE,
        ELLIPSE,
        IMAGE,
        LINE,
        PATH,
        POLYGON,
        POLYLINE,
        RECT,
        TEXT,
        TEXTAREA,
        TSPAN,
        USE,
        VIDEO
    };

    /// The keywords of `display`. Only DisplayNone has an effect.
    enum DisplayMode {
        DisplayInline,
        DisplayBlock,
        DisplayListItem,
        DisplayRunIn,
        DisplayCompact,
        DisplayMarker,
        DisplayTable,
        DisplayInlineTable,
        DisplayTableRowGroup,
        DisplayTableHeaderGroup,
        DisplayTableFooterGroup,
        DisplayTableRow,
        DisplayTableColumnGroup,
        DisplayTableColumn,
        DisplayTableCell,
        DisplayTableCaption,
        DisplayNone,
        DisplayInherit
    };

    explicit QSvgNode(QSvgNode* parent = nullptr) : m_parent(parent) {}
    virtual ~QSvgNode() = default;

    virtual void draw(QPainter* painter, QSvgExtraStates& states) = 0;
    virtual Type type() const = 0;
    /// The bounds under the painter's transform and pen as they are.
    virtual QRectF bounds(QPainter* painter, QSvgExtraStates& states) const;
    /// The bounds with the node's own style applied.
    virtual QRectF transformedBounds(QPainter* painter, QSvgExtraStates& states) const;
    /// The outline, owned by the node. Null for all but paths, rectangles, ellipses, circles and polygons.
    virtual QPainterPath* path() { return nullptr; }

    /// The bounds with the node's own transform and the pen it inherits, but not its ancestors' transforms.
    QRectF transformedBounds() const;
    /// The pen's width as far as bounds go: 0 if it paints nothing or does not scale.
    static qreal strokeWidth(QPainter* painter);

    QSvgNode* parent() const { return m_parent; }
    /// The root first.
    std::vector<const QSvgNode*> ancestors() const;
    /// The nearest document, which may be this node; null outside of one.
    QSvgTinyDocument* document() const;
    /// Whether it is a QSvgStructureNode.
    bool isStructure() const { return type() <= SWITCH; }
    /// Whether it is a QSvgText.
    bool isText() const { return type() == TEXT || type() == TEXTAREA; }

    const QString& nodeId() const { return m_id; }
    void setNodeId(const QString& id) { m_id = id; }
    const QString& xmlClass() const { return m_xmlClass; }
    void setXmlClass(const QString& xmlClass) { m_xmlClass = xmlClass; }

    bool isVisible() const { return m_visible; }
    /// Showing a node also shows the hidden nodes around it.
    void setVisible(bool visible);
    DisplayMode displayMode() const { return m_displayMode; }
    void setDisplayMode(DisplayMode mode) { m_displayMode = mode; }
    /// Whether its parent draws it.
    bool isShown() const { return m_visible && m_displayMode != DisplayNone; }

    // What a switch asks of the child it picks.
    const QStringList& requiredFeatures() const { return m_requiredFeatures; }
    const QStringList& requiredExtensions() const { return m_requiredExtensions; }
    const QStringList& requiredLanguages() const { return m_requiredLanguages; }
    const QStringList& requiredFormats() const { return m_requiredFormats; }
    const QStringList& requiredFonts() const { return m_requiredFonts; }
    void setRequiredFeatures(const QStringList& list) { m_requiredFeatures = list; }
    void setRequiredExtensions(const QStringList& list) { m_requiredExtensions = list; }
    void setRequiredLanguages(const QStringList& list) { m_requiredLanguages = list; }
    void setRequiredFormats(const QStringList& list) { m_requiredFormats = list; }
    void setRequiredFonts(const QStringList& list) { m_requiredFonts = list; }

    /// Takes a reference to the property. A paint server with an id is also made known to the document.
    void appendStyleProperty(QSvgStyleProperty* property, const QString& id = QString());
    /// The property of this node or else of its nearest ancestor that has one. A TRANSFORM is never
    /// inherited.
    QSvgStyleProperty* styleProperty(QSvgStyleProperty::Type type) const;
    /// The document's paint server of that id, which may start with "#".
    QSvgFillStyleProperty* styleProperty(const QString& id) const;

    void applyStyle(QPainter* painter, QSvgExtraStates& states) const
    {
        m_style.apply(painter, this, states);
    }
    void revertStyle(QPainter* painter, QSvgExtraStates& states) const { m_style.revert(painter, states); }

private:
    Q_DISABLE_COPY(QSvgNode)

    QSvgStyle m_style;
    QSvgNode* m_parent;
    QStringList m_requiredFeatures;
    QStringList m_requiredExtensions;
    QStringList m_requiredLanguages;
    QStringList m_requiredFormats;
    QStringList m_requiredFonts;
    QString m_id;
    QString m_xmlClass;
    DisplayMode m_displayMode = DisplayBlock;
    bool m_visible = true;
    mutable QRectF m_cachedBounds;
};

} // namespace tyxsvg
