/*
 * Keeps running totals of the drawing with its links expanded, while nodes are opened and closed
 * like a stack. Closing a node with an id stores how much the totals grew since it was opened, and
 * a link adds that amount again without another walk. Apart from images, adding never refuses
 * anything: the totals are compared with the limits only when excess() is called.
 */
#include "svg/parser/Budget.h"

#include "svg/model/QSvgNode.h"
#include "svg/style/QSvgExtraStates.h"

namespace tyxsvg {

QString Budget::excess() const
{
    if (m_total.levels > kMostLevels)
        return QStringLiteral("The drawing is nested more than %1 levels deep, counting links.")
            .arg(kMostLevels);
    if (m_openDocuments > kMostDocuments)
        return QStringLiteral("The drawing has more than %1 svg elements inside one another.")
            .arg(kMostDocuments);
    if (m_total.nodes > kMostNodes)
        return QStringLiteral("The drawing has more than %1 nodes, counting links.").arg(kMostNodes);
    if (m_total.characters > kMostCharacters)
        return QStringLiteral("The drawing has more than %1 characters, counting links.")
            .arg(kMostCharacters);
    // No draw lays out more letters than that.
    const qint64 letters = std::min<qint64>(m_total.letters, DrawAllowance::kMostLetters);
    if (letters * m_longestGlyph > kMostGlyphCharacters)
        return QStringLiteral("The drawing has too much text for so intricate a font.");
    // Every node and letter is charged with the longest value: 1000 nodes without text allow
    // 64,000 characters. The check above has already held the nodes to a million.
    if ((m_total.nodes + letters) * m_longestSharedValue > kMostCharacters)
        return QStringLiteral("The drawing has too many nodes for so long a gradient or inherited value.");
    return {};
}

// Only the innermost open node is told; closeNode() hands the depth on to its parent.
void Budget::reachLevel(int level)
{
    m_total.levels = std::max(m_total.levels, level);
    if (!m_open.empty())
        m_open.back().deepestLevel = std::max(m_open.back().deepestLevel, level);
}

void Budget::openNode(const QSvgNode* node)
{
    m_openDocuments += node->type() == QSvgNode::DOC;
    // Saved before the node counts itself, so that its stored size includes it.
    m_open.push_back({m_total, 0});
    addNodes(1);
    reachLevel(int(m_open.size()));
}

void Budget::closeNode(const QSvgNode* node)
{
    m_openDocuments -= node->type() == QSvgNode::DOC;
    const OpenNode closed = m_open.back();
    m_open.pop_back();
    // After the pop, so that the depth goes to the parent.
    reachLevel(closed.deepestLevel);
    if (!node->nodeId().isEmpty()) {
        // Levels are stored relative to the parent. A node opened at level 3 that reaches level 5
        // stores 5 - 2 = 3, and a link to it with 10 nodes open reaches level 13.
        m_namedSizes.insert(node, {m_total.nodes - closed.totalBefore.nodes,
                                   m_total.characters - closed.totalBefore.characters,
                                   m_total.letters - closed.totalBefore.letters,
                                   closed.deepestLevel - int(m_open.size())});
    }
}

void Budget::addLink(const QSvgNode* target)
{
    // A target that has not been stored yields zeros and adds nothing.
    const Size size = m_namedSizes.value(target);
    m_total.nodes += size.nodes;
    m_total.characters += size.characters;
    m_total.letters += size.letters;
    reachLevel(int(m_open.size()) + size.levels);
}

bool Budget::admitImage(const QSize& size)
{
    // Widened before multiplying, since 50,000 by 50,000 does not fit an int. A refused image
    // takes up no room, so a smaller one may still be admitted.
    const qint64 pixels = qint64(size.width()) * size.height();
    if (size.isEmpty() || pixels > kMostPixels - m_pixels)
        return false;
    m_pixels += pixels;
    return true;
}

} // namespace tyxsvg
