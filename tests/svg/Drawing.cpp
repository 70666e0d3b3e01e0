/*
 * Loads a snippet of SVG as a whole document and gives tests two ways to look at it: the painter
 * state that a node resolves to, and the pixels that a draw leaves. Both work on a new transparent
 * image of one pixel to a unit. A snippet that does not load or an unknown id ends the program, so
 * callers need no null checks.
 */
#include "Drawing.h"

#include "svg/painting.h"

#include <QTest>

#include <cmath>

using namespace tyxsvg;

namespace {

ResolvedStyle snapshot(const QPainter& painter, const QSvgExtraStates& states)
{
    return {
        painter.brush(),           painter.pen(), painter.font(), painter.worldTransform(), painter.opacity(),
        painter.compositionMode(), states};
}

// Ties references for a comparison member by member; a member left out here goes unchecked by
// verifyRestored().
auto fields(const ResolvedStyle& s)
{
    return std::tie(s.brush, s.pen, s.font, s.transform, s.opacity, s.composition, s.extra.fillOpacity,
                    s.extra.strokeOpacity, s.extra.svgFont, s.extra.textAnchor, s.extra.fontWeight,
                    s.extra.fillRule, s.extra.strokeDashOffset, s.extra.vectorEffect);
}

// A function of its own because QVERIFY2 returns without a value on failure, which style() cannot
// do.
void verifyRestored(const ResolvedStyle& before, const ResolvedStyle& after)
{
    QVERIFY2(fields(before) == fields(after), "a style outlasts its node");
}

} // namespace

Drawing::Drawing(const QString& elements) : m_document(QSvgTinyDocument::load(file(elements)))
{
    if (!m_document)
        qFatal("Not a drawing: %.200s", qPrintable(elements));
}

QByteArray Drawing::file(const QString& elements)
{
    return "<svg viewBox='0 0 100 100'>" + elements.toUtf8() + "</svg>";
}

QImage Drawing::blank()
{
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QSvgNode* Drawing::node(const char* id) const
{
    QSvgNode* found = m_document->namedNode(id);
    if (!found)
        qFatal("No node has the id %s", id);
    return found;
}

ResolvedStyle Drawing::style(const char* id) const
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setPen(defaultPen());
    // A new painter has no brush, while SVG fills in black where nothing else is set.
    painter.setBrush(Qt::black);
    QSvgExtraStates states;

    std::vector<const QSvgNode*> nodes = node(id)->ancestors();
    nodes.push_back(node(id));
    std::vector<ResolvedStyle> before;
    for (const QSvgNode* next : nodes) {
        // Saved ahead of each node's styles, so that before[i] is the state that reverting
        // nodes[i] has to bring back.
        before.push_back(snapshot(painter, states));
        next->applyStyle(&painter, states);
    }
    const ResolvedStyle resolved = snapshot(painter, states);
    // Goes from the node back up to the root, since each saved state already holds what the nodes
    // above it applied.
    for (; !nodes.empty(); nodes.pop_back(), before.pop_back()) {
        nodes.back()->revertStyle(&painter, states);
        verifyRestored(before.back(), snapshot(painter, states));
    }
    return resolved;
}

QImage Drawing::picture() const
{
    QImage image = blank();
    QPainter painter(&image);
    m_document->draw(&painter);
    painter.end();
    return image;
}

QRect Drawing::ink() const
{
    return inkOf(picture());
}

QRect inkOf(const QImage& picture)
{
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // An alpha of 128 in 255 is just over half: an edge pixel covered by 40%, at 102, is
            // left out. Without ink the rectangle stays null.
            if (qAlpha(picture.pixel(x, y)) >= 128)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QString describe(const QPainterPath& path)
{
    const auto rounded = [](qreal value) { return std::round(value * 100) / 100 + 0.0; }; // no "-0"
    // Indexed by the element type. A curve is one CurveToElement and two CurveToDataElements, so
    // "C" is followed by two pairs without a letter.
    const char* const letters[] = {"M", "L", "C", ""};
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        parts << letters[element.type] + QString("%1,%2").arg(rounded(element.x)).arg(rounded(element.y));
    }
    return parts.join(' ');
}
