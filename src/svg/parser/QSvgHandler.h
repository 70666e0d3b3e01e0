#pragma once

#include "svg/model/QSvgText.h"
#include "svg/parser/Budget.h"
#include "svg/parser/NameHashes.h"

#include <QColor>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

namespace tyxsvg {

class QSvgTinyDocument;
struct Element;
struct QSvgAttributes;
struct SourceText;

/// Builds a document from the tokens of an XML reader. Its constructors read the whole input. The device and
/// the contents are decoded once (SourceText) and scanned (MarkupScan), and the reader is given the very
/// characters that were scanned, or, if they are refused, an error and nothing to read. Most callers want
/// QSvgTinyDocument::load() instead.
class QSvgHandler
{
public:
    enum LengthType { Percent, Pixels, Picas, Points, Millimetres, Centimetres, Inches, OtherUnit };

    /// Reads the device to its end.
    explicit QSvgHandler(QIODevice* device);
    explicit QSvgHandler(const QByteArray& contents);
    /// Stops after the first end tag of an "svg" element. The reader stays the caller's, and so do the limits
    /// of what its entities expand to.
    explicit QSvgHandler(QXmlStreamReader* reader);

    /// What has been built, or null. It is the caller's to delete, also if the reader has an error.
    QSvgTinyDocument* document() const { return m_document; }
    const QXmlStreamReader& reader() const { return *m_reader; }
    /// Why the input was refused before the reader was given any of it; empty if it was not. The reader then
    /// holds the same reason as its error.
    const QString& refusal() const { return m_refusal; }
    /// The line that the refusal stands on, if it does not say so itself; 0 otherwise.
    int refusalLine() const { return m_refusalLine; }
    Budget& budget() { return m_budget; }
    /// The document's tables of names.
    enum class NameTable { Nodes, PaintServers, Fonts };
    /// Notes a name that the document keeps in a table: the id of a node in a structure or of a paint
    /// server, or the family of a font. False, with the reader's error raised, if it is one too many of its
    /// hash value or bucket there.
    bool admitName(NameTable table, QStringView name);

    /// What "currentColor" means; every open element holds one place on this stack.
    QColor currentColor() const { return m_colors.empty() ? QColor(Qt::black) : m_colors.back(); }
    void pushColor(const QColor& color) { m_colors.push_back(color); }
    void pushColorCopy() { pushColor(currentColor()); }
    void popColor();

    /// The unit of a length that names none.
    LengthType defaultCoordinateSystem() const { return m_defaultUnit; }
    void setDefaultCoordinateSystem(LengthType type) { m_defaultUnit = type; }

    void setAnimPeriod(int /*begin*/, int end) { m_animationEnd = std::max(m_animationEnd, end); }
    /// The latest end of any animation, in milliseconds.
    int animationDuration() const { return m_animationEnd; }

    void parse();
    /// False if the file is not a drawing, or too big a one.
    bool startElement(const QString& name, const QXmlStreamAttributes& attributes);
    bool endElement(const QStringRef& name);
    /// False if the drawing is too big.
    bool characters(const QStringRef& text);
    bool processingInstruction(const QString& /*target*/, const QString& /*data*/) { return true; }
    /// Finds the paint servers that fills and strokes below the node named before they were defined.
    void resolveGradients(QSvgNode* node);

private:
    enum class Handling { Unknown, MadeNode, MadeNoNode };

    explicit QSvgHandler(SourceText source);

    struct OpenElement
    {
        Handling handling;
        QSvgText::WhitespaceMode whitespace;
    };

    void init();
    bool readToken();
    QSvgText::WhitespaceMode whitespaceModeOf(const Element& element) const;
    Handling readElement(const QString& name, const Element& element);
    QSvgNode* attach(std::unique_ptr<QSvgNode> node, const Element& element);
    void open(QSvgNode* node, const Element& element);
    void countNode(const QSvgNode* node, const Element& element, const QSvgAttributes& given);
    bool isWithinBudget();

    std::unique_ptr<QXmlStreamReader> m_ownReader;
    QXmlStreamReader* m_reader;
    QString m_refusal;
    int m_refusalLine = 0;
    QSvgTinyDocument* m_document = nullptr;

    std::vector<OpenElement> m_elements;
    std::vector<QSvgNode*> m_nodes;
    std::vector<QColor> m_colors;
    QSvgRefCounter<QSvgStyleProperty> m_style; ///< The gradient or font that stops and glyphs are added to.
    Budget m_budget;
    NameHashes m_names[3]; ///< by NameTable
    LengthType m_defaultUnit = Pixels;
    int m_animationEnd = 0;
};

} // namespace tyxsvg
