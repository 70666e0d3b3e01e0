/*
 * Offers the attributes of one QFont to QML as separate properties, beside the finished font and
 * its descent. The getters read m_font or the metrics made from it, and a write passes through a
 * setter that changes m_font and publishes it.
 */
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>

/// TYXFont: a font whose point size comes out as it would on a 96-DPI screen.
/// Every write notifies, also one that changes nothing.
class tyxQuickFont : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QFont font READ getFont NOTIFY fontChanged)
    Q_PROPERTY(double pointSizeF READ getPointSizeF WRITE setPointSizeF NOTIFY fontChanged)
    Q_PROPERTY(int weight READ getWeight WRITE setWeight NOTIFY fontChanged)
    Q_PROPERTY(QString family READ getFamily WRITE setFamily NOTIFY fontChanged)
    Q_PROPERTY(double letterSpacing READ getLetterSpacing WRITE setLetterSpacing NOTIFY fontChanged)
    Q_PROPERTY(int capitalization READ getCapitalization WRITE setCapitalization NOTIFY fontChanged)
    Q_PROPERTY(bool kerning READ getKerning WRITE setKerning NOTIFY fontChanged)
    Q_PROPERTY(int stretch READ getStretch WRITE setStretch NOTIFY fontChanged)
    Q_PROPERTY(double descent READ getDescent NOTIFY fontChanged)

public:
    explicit tyxQuickFont(QQuickItem* parent = nullptr);

    QFont getFont() const { return m_font; }
    /// The size after scaling for the screen, not the one that was written.
    double getPointSizeF() const { return m_font.pointSizeF(); }
    int getWeight() const { return m_font.weight(); }
    QString getFamily() const { return m_font.family(); }
    double getLetterSpacing() const { return m_font.letterSpacing(); }
    int getCapitalization() const { return m_font.capitalization(); }
    bool getKerning() const { return m_font.kerning(); }
    int getStretch() const { return m_font.stretch(); }
    // Font metrics are a snapshot of the font they were made from, so this is right only after
    // publishFont has renewed them.
    double getDescent() const { return m_metrics.descent(); }

    void setPointSizeF(double size);
    // Clamped to 0 to 99, the scale of Qt 5, where bold is 75; a CSS-style 400 ends up as 99.
    void setWeight(int weight);
    void setFamily(const QString& family);
    void setLetterSpacing(double pixels);
    void setCapitalization(int capitalization);
    void setKerning(bool kerning);
    void setStretch(int stretch);

signals:
    // Shared by all nine properties, so a write to `weight` also makes bindings on `family` run
    // again.
    void fontChanged();

private:
    // Static, because it runs as a member initializer, before the object is complete.
    static double calculateDPIScaleFactor();
    void publishFont();

    // Must stay declared before m_metrics, which is initialized from it.
    QFont m_font;
    QFontMetricsF m_metrics{m_font};
    // Fixed when the object is made: a later change of screen or DPI does not alter it.
    const double m_dpiScale = calculateDPIScaleFactor();
};
