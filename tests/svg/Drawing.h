#pragma once

#include "svg/model/QSvgTinyDocument.h"

#include <QImage>
#include <QPainter>

#include <memory>

/// What a walk of the tree sees at a node.
struct ResolvedStyle
{
    QBrush brush;
    QPen pen;
    QFont font;
    QTransform transform;
    qreal opacity;
    QPainter::CompositionMode composition;
    tyxsvg::QSvgExtraStates extra;
};

/// A document of 100 x 100 units around the given elements.
class Drawing
{
public:
    explicit Drawing(const QString& elements);

    static QByteArray file(const QString& elements);
    static QImage blank();

    tyxsvg::QSvgTinyDocument* operator->() const { return m_document.get(); }
    tyxsvg::QSvgNode* node(const char* id = "n") const;

    /// Applies the styles from the root down to the node. Fails the test if reverting them leaves a trace.
    ResolvedStyle style(const char* id = "n") const;
    /// One pixel to a unit, on a transparent ground.
    QImage picture() const;
    QRect ink() const;

private:
    std::unique_ptr<tyxsvg::QSvgTinyDocument> m_document;
};

/// The bounds of the pixels that are at least half covered.
QRect inkOf(const QImage& picture);

/// The elements of a path, rounded to hundredths: "M0,0 L1,0 C2,0 3,1 3,2".
QString describe(const QPainterPath& path);
