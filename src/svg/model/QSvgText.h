#pragma once

#include "svg/model/QSvgNode.h"

#include <memory>
#include <vector>

namespace tyxsvg {

class QSvgTspan;

/// A line of text that stands on a point, or a text area that wraps its lines inside a rectangle.
/// A text that would take a draw past its letters is left out, and all text after it, with one warning.
class QSvgText : public QSvgNode
{
public:
    /// Default collapses white space, Preserve keeps it.
    enum WhitespaceMode { Default, Preserve };

    /// The run that stands for a line break.
    static constexpr QSvgTspan* LINEBREAK = nullptr;
    using Runs = std::vector<std::unique_ptr<QSvgTspan>>;

    QSvgText(QSvgNode* parent, const QPointF& coord);
    ~QSvgText() override;

    /// Makes it a text area. A width or height of 0 sets no limit.
    void setTextArea(const QSizeF& size);
    /// Holds for the characters added from now on.
    void setWhitespaceMode(WhitespaceMode mode) { m_whitespaceMode = mode; }

    void addText(const QString& text);
    /// Takes ownership.
    void addTspan(QSvgTspan* tspan);
    /// Has an effect only in a text area.
    void addLineBreak() { addTspan(LINEBREAK); }
    const Runs& runs() const { return m_runs; }

    void draw(QPainter* painter, QSvgExtraStates& states) override;
    Type type() const override { return m_type; }

private:
    /// Whether there are letters enough left for this text, which it then takes.
    bool takeLetters(DrawAllowance& left) const;

    QPointF m_coord;
    Runs m_runs;
    Type m_type = TEXT;
    QSizeF m_size{0, 0};
    WhitespaceMode m_whitespaceMode = Default;
};

/// A run of characters in one style: a "tspan" element, or the characters between such elements.
/// The text that owns it draws it.
class QSvgTspan : public QSvgNode
{
public:
    explicit QSvgTspan(QSvgNode* parent, bool isTspan = true) : QSvgNode(parent), m_isTspan(isTspan) {}

    const QString& text() const { return m_text; }
    void addText(const QString& text) { m_text += text; }
    bool isTspan() const { return m_isTspan; }
    QSvgText::WhitespaceMode whitespaceMode() const { return m_whitespaceMode; }
    void setWhitespaceMode(QSvgText::WhitespaceMode mode) { m_whitespaceMode = mode; }

    void draw(QPainter*, QSvgExtraStates&) override {}
    Type type() const override { return TSPAN; }

private:
    QString m_text;
    QSvgText::WhitespaceMode m_whitespaceMode = QSvgText::Default;
    bool m_isTspan;
};

} // namespace tyxsvg
