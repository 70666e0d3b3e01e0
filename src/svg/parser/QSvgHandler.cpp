/*
 * Drives an XML reader through its tokens and builds the tree of nodes from them. Each start tag
 * pushes a color and an entry of m_elements, but only an element that made a node pushes onto
 * m_nodes, so the end tag goes by the handling noted at the start to pop the right stacks. What is
 * read is counted in the budget on the way, and a step that returns false makes parse() drop the
 * whole document. Paints that are still without their gradient are resolved last, when all
 * elements have been read.
 */
#include "svg/parser/QSvgHandler.h"

#include "svg/model/QSvgTinyDocument.h"
#include "svg/model/QSvgUse.h"
#include "svg/parser/MarkupScan.h"
#include "svg/parser/QSvgAttributes.h"
#include "svg/parser/SourceText.h"
#include "svg/parser/elements.h"
#include "svg/parser/nodeAttributes.h"
#include "svg/style/QSvgPaintStyle.h"

#include <QDebug>

namespace tyxsvg {
namespace {

const QLatin1String kRootName("svg");

/// Every element counts for something, so that a flood of empty ones is seen too.
qint64 characterCount(const QXmlStreamAttributes& attributes)
{
    qint64 count = 1;
    for (const QXmlStreamAttribute& attribute : attributes)
        count += attribute.value().size();
    return count;
}

// Looks once more for the gradient of a paint that had none when it was read. If there is still
// none, the brush is cleared, so that shape goes without this paint. A null style, of a node that
// sets no such paint, is passed over.
void resolvePaint(QSvgStyleProperty* fillOrStroke, const QSvgNode* scope)
{
    auto* style = static_cast<QSvgPaintStyle*>(fillOrStroke);
    if (!style || style->isGradientResolved())
        return;
    if (QSvgFillStyleProperty* server = scope->styleProperty(style->gradientId())) {
        style->setFillStyle(server);
    } else {
        qWarning("Could not resolve property : %s", qPrintable(style->gradientId()));
        style->setBrush(Qt::NoBrush);
    }
}

} // namespace

QSvgHandler::QSvgHandler(QIODevice* device) : QSvgHandler(SourceText::read(device)) {}

QSvgHandler::QSvgHandler(const QByteArray& contents) : QSvgHandler(SourceText::read(contents)) {}

QSvgHandler::QSvgHandler(SourceText source) : m_refusal(std::move(source.refusal)), m_refusalLine(source.line)
{
    // The scan is a temporary and refusal() refers into it, so the reason is copied within this
    // statement. A source refused on reading is not scanned and keeps its first reason.
    if (m_refusal.isEmpty())
        m_refusal = MarkupScan(source.text).refusal();
    // Given a string, the reader takes its characters as they are: it decodes nothing, and ignores the
    // encoding that an XML declaration names.
    m_ownReader = std::make_unique<QXmlStreamReader>(m_refusal.isEmpty() ? source.text : QString());
    m_reader = m_ownReader.get();
    source.text.clear(); // the reader has made a copy of its own
    // With an error raised the reader is at its end, so the loop in parse() never runs and the
    // document stays null.
    if (!m_refusal.isEmpty())
        m_reader->raiseError(m_refusal);
    init();
}

// Leaves m_ownReader null, by which parse() tells that the reader is the caller's.
QSvgHandler::QSvgHandler(QXmlStreamReader* reader) : m_reader(reader)
{
    init();
}

void QSvgHandler::init()
{
    m_reader->setNamespaceProcessing(false); // files use "xlink:href" without declaring the prefix
    parse();
}

void QSvgHandler::popColor()
{
    // With nothing left on the stack currentColor() gives black, so one pop too many does no harm
    // here.
    if (!m_colors.empty())
        m_colors.pop_back();
}

void QSvgHandler::parse()
{
    while (!m_reader->atEnd()) {
        if (!readToken()) {
            // The open nodes belong to the document, so their pointers go before it does, and
            // document() must give null afterwards. An XML error of the reader's own does not come
            // this way: it ends the loop, and what was built until then is kept.
            m_nodes.clear();
            delete std::exchange(m_document, nullptr);
            return;
        }
        // A reader of our own goes on to the end of the text, so that errors after the root are
        // still found.
        if (!m_ownReader && m_reader->isEndElement() && m_reader->name() == kRootName)
            break;
    }
    resolveGradients(m_document);
}

bool QSvgHandler::readToken()
{
    switch (m_reader->readNext()) {
    case QXmlStreamReader::StartElement:
        return startElement(m_reader->name().toString(), m_reader->attributes());
    case QXmlStreamReader::EndElement:
        return endElement(m_reader->name());
    case QXmlStreamReader::Characters:
        return characters(m_reader->text());
    case QXmlStreamReader::ProcessingInstruction:
        return processingInstruction(m_reader->processingInstructionTarget().toString(),
                                     m_reader->processingInstructionData().toString());
    // Comments, the DTD and the like are skipped. An invalid token comes here too, and atEnd()
    // then stops the loop.
    default:
        return true;
    }
}

bool QSvgHandler::startElement(const QString& name, const QXmlStreamAttributes& attributes)
{
    // The parent is the nearest open element that made a node, not always the enclosing one: in a
    // "g", a "rect" inside an unknown element becomes a child of the "g".
    const Element element{m_nodes.empty() ? nullptr : m_nodes.back(), attributes, this};
    pushColorCopy();
    // The whitespace mode is worked out before the entry is added, while the back of the stack is
    // still the enclosing element. The entry has to be there before readElement(), as open() takes
    // the mode from it.
    m_elements.push_back({Handling::Unknown, whitespaceModeOf(element)});
    if (!element.parent && (m_document || name != kRootName))
        return false;

    if (element.parent && element.parent->isText()) // even an empty run or line has to be laid out
        m_budget.addLetters(1);
    m_elements.back().handling = readElement(name, element);
    // An element that made a node has been counted by countNode() already.
    if (m_elements.back().handling != Handling::MadeNode)
        m_budget.addCharacters(characterCount(attributes));
    return isWithinBudget() && !m_reader->hasError(); // a name may have been one too many
}

bool QSvgHandler::admitName(NameTable table, QStringView name)
{
    // The value of the enum is the index, so another table needs another place in m_names.
    NameHashes& names = m_names[int(table)];
    if (names.admit(name))
        return true;
    m_reader->raiseError(QStringLiteral("The drawing has %1.").arg(names.fault()));
    return false;
}

QSvgText::WhitespaceMode QSvgHandler::whitespaceModeOf(const Element& element) const
{
    // Null means that the attribute is absent and the mode is inherited; a value that is empty but
    // not null gets the warning and the default mode.
    const QStringView value = element.text("xml:space");
    if (value.isNull())
        return m_elements.empty() ? QSvgText::Default : m_elements.back().whitespace;
    if (value == QLatin1String("preserve"))
        return QSvgText::Preserve;
    if (value != QLatin1String("default")) {
        qWarning() << QStringLiteral("\"%1\" is an invalid value for attribute xml:space. "
                                     "Valid values are \"preserve\" and \"default\".")
                          .arg(value);
    }
    return QSvgText::Default;
}

QSvgHandler::Handling QSvgHandler::readElement(const QString& name, const Element& element)
{
    const ElementReader reader = readerForElement(name);
    bool understood = true;

    if (const auto* createNode = std::get_if<NodeFactory>(&reader)) {
        if (QSvgNode* node = attach((*createNode)(element), element)) {
            open(node, element);
            return Handling::MadeNode;
        }
    } else if (const auto* createStyle = std::get_if<StyleFactory>(&reader)) {
        if (const PropertyPointer style = (*createStyle)(element)) {
            // The name is checked before the style is stored. After a refusal the reader holds an
            // error, on which startElement() returns false.
            if (style->isPaintServer() && !admitName(NameTable::PaintServers, element.id()))
                return Handling::MadeNoNode;
            // Kept for the elements inside this one, which add to it until endElement() clears it.
            m_style = style;
            element.parent->appendStyleProperty(style, element.id());
        } else {
            qWarning("Could not parse node: %s", qPrintable(name));
        }
    } else if (const auto* addToStyle = std::get_if<StyleChildParser>(&reader)) {
        // Without an open gradient or font the element is passed over and no warning given.
        understood = !m_style || (*addToStyle)(m_style, element);
    } else if (const auto* addToNode = std::get_if<UtilityParser>(&reader)) {
        understood = (*addToNode)(element);
    } else {
        return Handling::Unknown;
    }

    if (!understood)
        qWarning("Problem parsing %s", qPrintable(name));
    return Handling::MadeNoNode;
}

/// Hands the node to its owner. Null if there is no node, or if its parent cannot hold it.
QSvgNode* QSvgHandler::attach(std::unique_ptr<QSvgNode> node, const Element& element)
{
    if (!node)
        return nullptr;

    QSvgNode* parent = element.parent;
    if (!parent) {
        // The cast holds because startElement() lets an element without a parent through only if
        // it is the root "svg".
        m_document = static_cast<QSvgTinyDocument*>(node.get());
    } else if (parent->isStructure()) {
        if (!admitName(NameTable::Nodes, element.id()))
            return nullptr;
        static_cast<QSvgStructureNode*>(parent)->addChild(node.get(), element.id());
    } else if (parent->isText() && node->type() == QSvgNode::TSPAN) {
        static_cast<QSvgText*>(parent)->addTspan(static_cast<QSvgTspan*>(node.get()));
    } else {
        if (parent->isText() && !node->isStructure())
            qWarning("'text' or 'textArea' element contains invalid element type.");
        else
            qWarning("Could not add child element to parent element because the types are incorrect.");
        return nullptr;
    }
    // Released only now that the parent or m_document has the pointer; on the paths that return
    // null the node is deleted with the unique_ptr.
    return node.release();
}

void QSvgHandler::open(QSvgNode* node, const Element& element)
{
    readCoreAttributes(node, element);
    const QSvgAttributes given(element.attributes, this);
    applyPresentationAttributes(node, given, this);
    if (node->isText())
        static_cast<QSvgText*>(node)->setWhitespaceMode(m_elements.back().whitespace);
    else if (node->type() == QSvgNode::TSPAN)
        static_cast<QSvgTspan*>(node)->setWhitespaceMode(m_elements.back().whitespace);
    m_nodes.push_back(node);
    countNode(node, element, given);
}

void QSvgHandler::countNode(const QSvgNode* node, const Element& element, const QSvgAttributes& given)
{
    // An image's data is decoded once, so it is not counted again for each link to the image.
    const qint64 characters = characterCount(element.attributes);
    // An image with a link of 5000 characters and "10" for width and height comes to 1 + 5000 + 2
    // + 2 = 5005, all counted before its node is opened and 0 after. Any other node has 0 before
    // and everything after.
    const qint64 countedOnce = node->type() == QSvgNode::IMAGE ? characters : 0;
    m_budget.addCharacters(countedOnce);
    m_budget.openNode(node);
    m_budget.addCharacters(characters - countedOnce);
    if (node->type() == QSvgNode::USE)
        m_budget.addLink(static_cast<const QSvgUse*>(node)->link());

    // These nodes can hand their values on to others, below them or linked to, so the lengths of
    // the values that may be long are noted apart.
    if (node->isStructure() || node->isText() || node->type() == QSvgNode::USE) {
        for (const QStringView inherited :
             {given.fill, given.stroke, given.strokeDashArray, given.fontFamily})
            m_budget.noteSharedValue(inherited.size());
    }
}

bool QSvgHandler::isWithinBudget()
{
    const QString excess = m_budget.excess();
    if (!excess.isEmpty())
        m_reader->raiseError(excess);
    return excess.isEmpty();
}

bool QSvgHandler::endElement(const QStringRef&)
{
    if (m_elements.empty()) // the caller's reader stood inside an element
        return true;
    const Handling handling = m_elements.back().handling;
    // Popped before the test below, which needs the enclosing element at the back. When a stop
    // ends, that is its gradient, which made no node either, so m_style stays; when a gradient in
    // a "defs" ends, it is a node, and m_style is cleared.
    m_elements.pop_back();
    popColor();

    if (handling == Handling::MadeNode) {
        m_budget.closeNode(m_nodes.back());
        m_nodes.pop_back();
    } else if (handling == Handling::MadeNoNode && m_elements.back().handling != Handling::MadeNoNode) {
        m_style = nullptr; // the gradient or font itself has ended, not one of its children
    }
    return true;
}

bool QSvgHandler::characters(const QStringRef& text)
{
    // Text directly inside an unknown element is dropped, even within a "text" element, and costs
    // no budget.
    if (m_nodes.empty() || m_elements.back().handling == Handling::Unknown)
        return true;

    QSvgNode* node = m_nodes.back();
    if (node->isText())
        static_cast<QSvgText*>(node)->addText(text.toString());
    else if (node->type() == QSvgNode::TSPAN)
        static_cast<QSvgTspan*>(node)->addText(text.toString());
    else
        return true;
    m_budget.addCharacters(text.size());
    m_budget.addLetters(text.size());
    return isWithinBudget();
}

void QSvgHandler::resolveGradients(QSvgNode* node)
{
    // Null if the input was refused or held no root.
    if (!node || !node->isStructure())
        return;
    for (QSvgNode* child : static_cast<QSvgStructureNode*>(node)->children()) {
        // The search starts from the structure that holds the child, not from the child itself.
        resolvePaint(child->styleProperty(QSvgStyleProperty::FILL), node);
        resolvePaint(child->styleProperty(QSvgStyleProperty::STROKE), node);
        resolveGradients(child);
    }
}

} // namespace tyxsvg
