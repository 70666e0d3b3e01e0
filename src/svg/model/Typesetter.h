#pragma once

#include "svg/style/QSvgExtraStates.h"

#include <QTextLayout>

#include <vector>

class QPainter;

namespace tyxsvg {

class QSvgTspan;

/// Joins the runs of one text into paragraphs, and draws those.
///
/// Fonts come in whole pixels and are hinted, so text is set at a size of 100 on a painter that is scaled to
/// make up for it. The painter is scaled, and has the fill's opacity, for as long as the typesetter lives.
class Typesetter
{
public:
    Typesetter(QPainter* painter, QSvgExtraStates& states);
    ~Typesetter();

    void addRun(const QSvgTspan& run);
    void addLineBreak();

    // Places are in user space.
    void drawOnBaseline(const QPointF& anchor);
    /// Stops at the first line that does not fit. A width or height of 0 sets no limit.
    void drawInArea(const QRectF& area);
    void drawWithSvgFont(const QPointF& anchor);

private:
    Q_DISABLE_COPY(Typesetter)

    struct Paragraph
    {
        QString text;
        QVector<QTextLayout::FormatRange> ranges;
    };

    QFont scaledFont() const;
    QTextCharFormat currentFormat(int length) const;
    qreal anchorFraction() const;
    void drawParagraphs(const QPointF& origin, const QSizeF& limit, bool onBaseline);
    void drawLine(const QTextLine& line, const QPointF& topLeft);

    QPainter* m_painter;
    QSvgExtraStates& m_states;
    qreal*
        m_dashesLeftForRuns; ///< Null with an SVG font, which ignores the runs' pens and counts for itself.
    const qreal m_scale;

    std::vector<Paragraph> m_paragraphs{1};
    bool m_spacePending = false; ///< The last run ended in white space, which counts if another run follows.
};

} // namespace tyxsvg
