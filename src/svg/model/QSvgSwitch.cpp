/*
 * Draws at most one child: the first, in document order, that passes every test in qualifies().
 * The tests compare the child's required lists with a fixed table of features and with the
 * language taken from the default locale when the switch was built. Later changes of the locale
 * therefore do not alter the choice.
 */
#include "svg/model/QSvgSwitch.h"

#include "svg/model/styleScopes.h"

#include <QLocale>

#include <algorithm>

namespace tyxsvg {
namespace {

constexpr QStringView kFeaturePrefix = u"http://www.w3.org/Graphics/SVG/feature/1.2/#";
constexpr QStringView kFeatures[] = {u"ConditionalProcessing",
                                     u"ConditionalProcessingAttribute",
                                     u"CoreAttribute",
                                     u"Extensibility",
                                     u"ExternalResourcesRequiredAttribute",
                                     u"Font",
                                     u"Gradient",
                                     u"GraphicsAttribute",
                                     u"Hyperlinking",
                                     u"Image",
                                     u"OpacityAttribute",
                                     u"PaintAttribute",
                                     u"Prefetch",
                                     u"SVG",
                                     u"SVG-static",
                                     u"Shape",
                                     u"SolidColor",
                                     u"Structure",
                                     u"Text",
                                     u"XlinkAttribute"};

bool isSupportedFeature(QStringView feature)
{
    // What follows the prefix has to equal a table entry exactly, case included: the prefix with
    // "Shape" passes, with "shape" it does not.
    return feature.startsWith(kFeaturePrefix) &&
           std::count(std::begin(kFeatures), std::end(kFeatures), feature.mid(kFeaturePrefix.size())) > 0;
}

} // namespace

QSvgSwitch::QSvgSwitch(QSvgNode* parent) : QSvgStructureNode(parent)
{
    init();
}

void QSvgSwitch::init()
{
    // Keeps what stands before the underscore: "de_CH" becomes "de".
    m_languagePrefix = QLocale().name().section(QLatin1Char('_'), 0, 0);
}

bool QSvgSwitch::qualifies(const QSvgNode* child) const
{
    const QStringList& features = child->requiredFeatures();
    const QStringList& languages = child->requiredLanguages();
    // With the prefix "de", both "de" and "de-CH" match.
    const auto isSpoken = [this](const QString& language) { return language.startsWith(m_languagePrefix); };

    // all_of is true for an empty list, so a child that asks for no features passes. An empty
    // language list needs its own test, because any_of is false for it. Extensions, formats and
    // fonts are not looked up: a child that asks for even one is passed over.
    return child->isShown() && std::all_of(features.begin(), features.end(), isSupportedFeature) &&
           (languages.isEmpty() || std::any_of(languages.begin(), languages.end(), isSpoken)) &&
           child->requiredExtensions().isEmpty() && child->requiredFormats().isEmpty() &&
           child->requiredFonts().isEmpty();
}

void QSvgSwitch::draw(QPainter* painter, QSvgExtraStates& states)
{
    const OwnStyleScope style(this, painter, states);
    for (QSvgNode* child : children()) {
        if (qualifies(child)) {
            child->draw(painter, states);
            // Later children are not drawn even if they qualify too. If none qualifies, the loop
            // ends and nothing is drawn.
            return;
        }
    }
}

} // namespace tyxsvg
