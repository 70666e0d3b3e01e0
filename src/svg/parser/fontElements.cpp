/*
 * Builds an SVG font out of a "font" element and the elements inside it. readFont creates the
 * QSvgFontStyle with its QSvgFont, and the other readers are handed a style to add to, which they
 * refuse with false unless it is a font. The id, the font-family and the face name all go through
 * nameFont, which registers the font with the document.
 */
#include "svg/model/QSvgTinyDocument.h"
#include "svg/parser/elements.h"
#include "svg/parser/pathData.h"
#include "svg/style/QSvgFontStyle.h"

namespace tyxsvg {
namespace {

/// The style that a "font" element made, or null.
QSvgFontStyle* asFont(QSvgStyleProperty* style)
{
    return style->type() == QSvgStyleProperty::FONT ? static_cast<QSvgFontStyle*>(style) : nullptr;
}

/// The font becomes known by each name it is given, unless an earlier font has that name.
void nameFont(const QSvgFontStyle* style, QStringView family, const Element& element)
{
    if (family.isEmpty() || !element.handler->admitName(QSvgHandler::NameTable::Fonts, family))
        return;
    QSvgFont* font = style->svgFont();
    // The name is set first because the lookup and the registration below work from the font's
    // current family name. Each further name replaces it, even if the document already has a font
    // called that.
    font->setFamilyName(family.toString());
    if (!style->document()->svgFont(font->familyName()))
        style->document()->addSvgFont(font);
}

} // namespace

PropertyPointer readFont(const Element& element)
{
    QSvgTinyDocument* document = element.parent->document();
    if (!document)
        return nullptr;
    // The advance given here belongs to the whole font; readGlyph can give one for a single glyph.
    auto* style = new QSvgFontStyle(new QSvgFont(element.number("horiz-adv-x")), document);
    nameFont(style, element.id(), element);
    return style;
}

bool readFontFace(QSvgStyleProperty* style, const Element& element)
{
    const QSvgFontStyle* font = asFont(style);
    if (!font)
        return false;
    font->svgFont()->setUnitsPerEm(element.number("units-per-em"));
    nameFont(font, element.text("font-family"), element);
    return true;
}

bool readFontFaceName(QSvgStyleProperty* style, const Element& element)
{
    const QSvgFontStyle* font = asFont(style);
    if (!font)
        return false;
    nameFont(font, element.text("name"), element);
    return true;
}

bool readGlyph(QSvgStyleProperty* style, const Element& element)
{
    const QSvgFontStyle* font = asFont(style);
    if (!font)
        return false;
    // A glyph without a unicode attribute is stored under character 0.
    const QChar character = element.has("unicode") ? element.text("unicode").front() : QChar(0);
    font->svgFont()->addGlyph(character, outlineFromPathData(element.text("d")),
                              element.number("horiz-adv-x", QSvgFont::kFontAdvance));
    // The length of the path text stands for the cost of the glyph.
    element.handler->budget().noteGlyph(element.text("d").size());
    return true;
}

} // namespace tyxsvg
