#pragma once

#include <QHash>
#include <QSize>
#include <QString>

#include <algorithm>
#include <vector>

namespace tyxsvg {

class QSvgNode;

/// Keeps track, while a file is read, of how big the drawing is with every link replaced by what it names.
/// A few lines of links can stand for billions of shapes; within these limits every walk of the tree ends
/// and fits the stack.
///
/// Which style and which font a node gets is only known during a walk, so each node is taken to inherit the
/// longest value there is, and each letter to be the most intricate glyph. Text itself is bounded where it is
/// laid out: a draw lays out no more than DrawAllowance::kMostLetters.
class Budget
{
public:
    static constexpr int kMostLevels = 1024;
    static constexpr int kMostDocuments = 16; ///< inside one another: each may measure all that it holds
    static constexpr int kMostNodes = 1'000'000;
    static constexpr int kMostCharacters = 64'000'000;      ///< of attribute values and text
    static constexpr int kMostGlyphCharacters = 10'000'000; ///< of path data, for all letters together
    static constexpr int kMostPixels = 32'000'000;          ///< of all images together

    /// Why the drawing is too big; empty while it is not.
    QString excess() const;

    /// What is added between these two belongs to the node, and counts again for each link to it.
    void openNode(const QSvgNode* node);
    void closeNode(const QSvgNode* node);
    /// Whether a node that has an id is closed.
    bool isComplete(const QSvgNode* node) const { return m_namedSizes.contains(node); }

    void addNodes(int count) { m_total.nodes += count; }
    void addCharacters(qint64 count) { m_total.characters += count; }
    void addLetters(int count) { m_total.letters += count; }
    /// A value that any node may have to go through: characters of an inherited attribute, or stops.
    void noteSharedValue(qint64 length) { m_longestSharedValue = std::max(m_longestSharedValue, length); }
    void noteGlyph(qint64 characters) { m_longestGlyph = std::max(m_longestGlyph, characters); }
    /// Counts a complete node once more, below the open one.
    void addLink(const QSvgNode* target);

    /// Counts the image if there is room for it.
    bool admitImage(const QSize& size);

private:
    struct Size
    {
        qint64 nodes = 0;
        qint64 characters = 0;
        qint64 letters = 0;
        int levels = 0;
    };

    struct OpenNode
    {
        Size totalBefore;
        int deepestLevel;
    };

    void reachLevel(int level);

    Size m_total;
    qint64 m_longestSharedValue = 0;
    qint64 m_longestGlyph = 0;
    qint64 m_pixels = 0;
    int m_openDocuments = 0;
    std::vector<OpenNode> m_open;
    QHash<const QSvgNode*, Size> m_namedSizes;
};

} // namespace tyxsvg
