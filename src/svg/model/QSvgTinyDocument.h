#pragma once

#include "svg/model/QSvgStructureNode.h"
#include "svg/style/QSvgFont.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMatrix>

class QXmlStreamReader;

namespace tyxsvg {

class QSvgHandler;

/// A drawing: the root of the tree, the names defined in it, and the clock of its animations.
/// One thread at a time may use it, even through its const functions.
class QSvgTinyDocument : public QSvgStructureNode
{
public:
    QSvgTinyDocument() : QSvgStructureNode(nullptr) {}

    /// The caller owns the document. Null, with a warning, if the file cannot be opened or read.
    static QSvgTinyDocument* load(const QString& fileName);
    /// The same without the warning.
    static QSvgTinyDocument* load(const QByteArray& contents);
    /// Stops after the first end tag of an "svg" element, and leaves the rest of the stream to the caller.
    static QSvgTinyDocument* load(QXmlStreamReader* reader);

    Type type() const override { return DOC; }

    /// -1 unless it was given.
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    bool isWidthInPercent() const { return m_widthInPercent; }
    bool isHeightInPercent() const { return m_heightInPercent; }
    void setWidth(int width, bool percent);
    void setHeight(int height, bool percent);
    /// Unless one was given, the bounds of the contents.
    QRectF viewBox() const;
    void setViewBox(const QRectF& viewBox) { m_viewBox = viewBox; }

    // The last thing given a name holds it. Look-ups give null for an unknown name.
    void addNamedNode(const QString& id, QSvgNode* node) { m_namedNodes.insert(id, node); }
    QSvgNode* namedNode(const QString& id) const { return m_namedNodes.value(id); }
    void addNamedStyle(const QString& id, QSvgFillStyleProperty* style) { m_namedStyles.insert(id, style); }
    QSvgFillStyleProperty* namedStyle(const QString& id) const { return m_namedStyles.value(id); }
    void addSvgFont(QSvgFont* font) { m_fonts.insert(font->familyName(), font); }
    QSvgFont* svgFont(const QString& family) const { return m_fonts.value(family); }

    bool elementExists(const QString& id) const { return scopeNode(id) != nullptr; }
    /// The element's transformedBounds(), or the document's if there is no such element.
    QRectF boundsOnElement(const QString& id) const;
    /// The transforms of the element's ancestors, without its own.
    QMatrix matrixForElement(const QString& id) const;

    /// Stretches the view box over `bounds`, or over the whole device if those are null.
    void draw(QPainter* painter, const QRectF& bounds = QRectF());
    /// Draws one element, stretched likewise, with the style it inherits.
    void draw(QPainter* painter, const QString& id, const QRectF& bounds = QRectF());
    /// The same as draw(painter): a document inherits nothing. What it spends counts as the outer one's,
    /// though.
    void draw(QPainter* painter, QSvgExtraStates& states) override;
    /// Transforms the painter so that the source (or else the view box) covers the target (or else the
    /// device).
    void mapSourceToTarget(QPainter* painter, const QRectF& targetRect, const QRectF& sourceRect = QRectF());

    bool animated() const { return m_animated; }
    void setAnimated(bool animated) { m_animated = animated; }
    /// When the last animation ends its first run, in milliseconds.
    int animationDuration() const { return m_animationDuration; }
    /// Milliseconds on the animation clock, which the first draw() starts.
    qint64 elapsed() const { return m_clock.isValid() ? m_clockOffset + m_clock.elapsed() : 0; }
    void restartAnimation();
    void setFramesPerSecond(int framesPerSecond) { m_framesPerSecond = framesPerSecond; }
    /// The frames per second times the elapsed seconds, up to the duration.
    int currentFrame() const;
    /// Sets the clock to `frame` / frames per second, in seconds. Does nothing if the duration is 0.
    void setCurrentFrame(int frame);

private:
    static QSvgTinyDocument* takeFrom(const QSvgHandler& handler);

    QSvgNode* findElement(const QString& id) const;
    QRectF defaultTarget(const QPainter* painter, const QRectF& sourceRect) const;
    /// Takes what it spends out of `left`.
    void drawContents(QPainter* painter, const QRectF& bounds, DrawAllowance& left);
    void startClock();

    QSize m_size;
    bool m_widthInPercent = false;
    bool m_heightInPercent = false;
    mutable QRectF m_viewBox;

    QHash<QString, QSvgRefCounter<QSvgFont>> m_fonts;
    QHash<QString, QSvgNode*> m_namedNodes;
    QHash<QString, QSvgRefCounter<QSvgFillStyleProperty>> m_namedStyles;

    QElapsedTimer m_clock;
    qint64 m_clockOffset = 0;
    bool m_animated = false;
    int m_animationDuration = 0;
    int m_framesPerSecond = 30;

    QSvgExtraStates m_states;
};

} // namespace tyxsvg
