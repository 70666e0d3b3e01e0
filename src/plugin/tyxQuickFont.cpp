/*
 * Changes one attribute of the font per setter and then publishes the whole. Each setter ends in
 * publishFont, which renews the metrics and emits the signal that all the properties share.
 */
#include "plugin/tyxQuickFont.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

constexpr double kReferenceDpi = 96.0;
constexpr int kMaximumWeight = 99;

} // namespace

tyxQuickFont::tyxQuickFont(QQuickItem* parent) : QQuickItem(parent) {}

void tyxQuickFont::setPointSizeF(double size)
{
    // On a 120-DPI screen the scale is 96 / 120 = 0.8, so 10 points become 8 and cover the same
    // number of pixels as 10 would at 96 DPI.
    m_font.setPointSizeF(size * m_dpiScale);
    publishFont();
}

void tyxQuickFont::setWeight(int weight)
{
    // QFont asserts this range in a debug build and lets the value wrap in a release build.
    m_font.setWeight(std::clamp(weight, 0, kMaximumWeight));
    publishFont();
}

void tyxQuickFont::setFamily(const QString& family)
{
    m_font.setFamily(family);
    publishFont();
}

void tyxQuickFont::setLetterSpacing(double pixels)
{
    m_font.setLetterSpacing(QFont::AbsoluteSpacing, pixels);
    publishFont();
}

void tyxQuickFont::setCapitalization(int capitalization)
{
    // A value outside the enum leaves the font as it was, though the signal still follows.
    if (capitalization >= QFont::MixedCase && capitalization <= QFont::Capitalize)
        m_font.setCapitalization(static_cast<QFont::Capitalization>(capitalization));
    publishFont();
}

void tyxQuickFont::setKerning(bool kerning)
{
    m_font.setKerning(kerning);
    publishFont();
}

void tyxQuickFont::setStretch(int stretch)
{
    m_font.setStretch(stretch);
    publishFont();
}

double tyxQuickFont::calculateDPIScaleFactor()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return 1.0;
    // The first screen decides, whichever one shows the item. The lower bound of 1 keeps a
    // reported 0 from dividing by zero.
    return kReferenceDpi / std::max<double>(screens.first()->logicalDotsPerInchX(), 1.0);
}

void tyxQuickFont::publishFont()
{
    // Before the signal, because bindings on `descent` read the metrics while it is being emitted.
    m_metrics = QFontMetricsF(m_font);
    emit fontChanged();
}
