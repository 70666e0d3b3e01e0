#include "svg/model/Typesetter.h"

#include "svg/model/QSvgText.h"
#include "svg/model/styleScopes.h"
#include "svg/painting.h"
#include "svg/ranges.h"
#include "svg/style/QSvgFont.h"

#include <QPainter>
#include <QTextBoundaryFinder>

namespace tyxsvg {
namespace {

constexpr qreal kLayoutSize = 100;
constexpr int kLargestPixelSize = 10'000;
constexpr qreal kLineSpacing = 1.1;
constexpr qreal kLargestLayoutCoordinate = 8e6; // QTextLayout works in fixed point
constexpr qreal kGlyphOutlineInEms = 8;         // a generous guess
constexpr QChar kSpace = u' ';
/// For each line that it breaks a word into, Qt looks for the end of the word again. Beyond this length, a
/// word would take quadratic time.
constexpr int kLongestWordToWrapWhole = 1000;

qreal sizeOf(const QFont& font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : std::max(font.pixelSize(), 1);
}

/// Gives the next line all the characters that fit; a width of 0 sets no limit. Invalid at the text's end.
QTextLine nextLine(QTextLayout& layout, qreal width)
{
    QTextLine line = layout.createLine();
    if (line.isValid() && width == 0)
        line.setNumColumns(std::numeric_limits<int>::max());
    else if (line.isValid())
        line.setLineWidth(std::clamp(width, qreal(0), kLargestLayoutCoordinate));
    return line;
}

/// Whether the text holds more characters than kLongestWordToWrapWhole without a chance to break the line.
bool hasOverlongWord(const QString& text)
{
    if (text.size() <= kLongestWordToWrapWhole)
        return false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int start = 0;
    for (int next = breaks.toNextBoundary(); next >= 0; next = breaks.toNextBoundary()) {
        if (next - start > kLongestWordToWrapWhole)
            return true;
        start = next;
    }
    return text.size() - start > kLongestWordToWrapWhole;
}

} // namespace

Typesetter::Typesetter(QPainter* painter, QSvgExtraStates& states)
    : m_painter(painter),
      m_states(states),
      m_dashesLeftForRuns(states.svgFont ? nullptr : &states.left.dashes),
      m_scale(kLayoutSize / sizeOf(painter->font()))
{
    m_painter->save();
    m_painter->setOpacity(m_painter->opacity() * m_states.fillOpacity);
    m_painter->scale(1 / m_scale, 1 / m_scale);
}

Typesetter::~Typesetter()
{
    m_painter->restore();
}

QFont Typesetter::scaledFont() const
{
    QFont font = m_painter->font();
    font.setPixelSize(std::clamp(truncated(sizeOf(font) * m_scale), 1, kLargestPixelSize));
    return font;
}

QTextCharFormat Typesetter::currentFormat(int length) const
{
    const QFont font = scaledFont();
    const qreal outlineLength = kGlyphOutlineInEms * font.pixelSize() * length;

    QTextCharFormat format;
    format.setFont(font);
    if (!isPaintable(m_painter, QRectF(0, 0, font.pixelSize(), font.pixelSize())))
        return format;
    format.setTextOutline(
        withBoundedDashes(m_painter->pen(), outlineLength, m_painter->transform(), m_dashesLeftForRuns));
    format.setForeground(m_painter->brush());
    return format;
}

void Typesetter::addRun(const QSvgTspan& run)
{
    QString text = run.text();
    text.replace(u'\t', kSpace).replace(u'\n', kSpace);

    // One space survives at either end of the text's own characters, but none at the ends of a tspan.
    const bool collapses = run.whitespaceMode() == QSvgText::Default;
    const bool keepsEnds = collapses && !run.isTspan();
    const bool spaceBefore = keepsEnds && text.startsWith(kSpace);
    const bool spaceAfter = keepsEnds && text.endsWith(kSpace);
    if (collapses)
        text = text.simplified();

    Paragraph& paragraph = m_paragraphs.back();
    const bool spaceWasPending = std::exchange(m_spacePending, spaceAfter && !text.isEmpty());
    if (spaceWasPending) {
        paragraph.text += kSpace;
        ++paragraph.ranges.last().length;
    } else if (spaceBefore && !paragraph.text.isEmpty()) {
        text.prepend(kSpace);
    }

    const OwnStyleScope style(&run, m_painter, m_states);
    paragraph.ranges.append({paragraph.text.size(), text.size(), currentFormat(text.size())});
    paragraph.text += text;
}

void Typesetter::addLineBreak()
{
    Paragraph& paragraph = m_paragraphs.back();
    if (paragraph.text.isEmpty()) { // an empty line is as high as the font
        QTextCharFormat format;
        format.setFont(scaledFont());
        paragraph.text = kSpace;
        paragraph.ranges.append({0, 1, format});
    }
    m_paragraphs.emplace_back();
    m_spacePending = false;
}

qreal Typesetter::anchorFraction() const
{
    if (m_states.textAnchor == Qt::AlignHCenter)
        return 0.5;
    return m_states.textAnchor == Qt::AlignRight ? 1 : 0;
}

void Typesetter::drawOnBaseline(const QPointF& anchor)
{
    drawParagraphs(anchor * m_scale, QSizeF(0, 0), true);
}

void Typesetter::drawInArea(const QRectF& area)
{
    const QPointF anchor(area.x() + anchorFraction() * area.width(), area.y());
    drawParagraphs(anchor * m_scale, area.size() * m_scale, false);
}

void Typesetter::drawWithSvgFont(const QPointF& anchor)
{
    QStringList texts;
    for (const Paragraph& paragraph : m_paragraphs)
        texts.append(paragraph.text);
    m_states.svgFont->draw(m_painter, anchor * m_scale, texts.join(u'\n'), kLayoutSize, m_states.textAnchor,
                           &m_states.left.dashes);
}

void Typesetter::drawParagraphs(const QPointF& origin, const QSizeF& limit, bool onBaseline)
{
    QTextOption option;

    // The runs bring their own paint. One without a fill would otherwise be filled with the painter's pen.
    m_painter->setPen(defaultPen());
    m_painter->setBrush(Qt::NoBrush);

    // Qt heeds the capitalization of the layout's font only, not that of a range.
    const QFont layoutFont = scaledFont();

    qreal y = 0;
    for (const Paragraph& paragraph : m_paragraphs) {
        // Such a word can only be broken anywhere in any case, and the words beside it may be so too.
        const bool breaksWords = limit.width() != 0 && hasOverlongWord(paragraph.text);
        option.setWrapMode(breaksWords ? QTextOption::WrapAnywhere
                                       : QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTextLayout layout(paragraph.text, layoutFont);
        layout.setTextOption(option);
        layout.setFormats(paragraph.ranges);
        layout.beginLayout();
        while (nextLine(layout, limit.width()).isValid()) {
        }
        layout.endLayout();

        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            if (std::exchange(onBaseline, false))
                y -= line.ascent();
            const bool hasBottom = limit.height() != 0;
            const bool full = (limit.width() != 0 && line.naturalTextWidth() > limit.width()) ||
                              (hasBottom && y + line.height() > limit.height());
            if (!full || !hasBottom)
                drawLine(line, origin + QPointF(-anchorFraction() * line.naturalTextWidth(), y));
            if (full)
                return;
            y += kLineSpacing * line.height();
        }
    }
}

void Typesetter::drawLine(const QTextLine& line, const QPointF& topLeft)
{
    const QRectF extent(topLeft, QSizeF(line.naturalTextWidth(), line.height()));
    if (isWithin(extent, kLargestLayoutCoordinate) && isPaintable(m_painter, extent))
        line.draw(m_painter, topLeft);
}

} // namespace tyxsvg
