#pragma once

#include "support/FieldCounter.h"
#include "support/Pictures.h"
#include "support/Scene.h"

#include <QPainter>
#include <QTemporaryDir>

#include <functional>

/// Paints in the units of a drawing of 100 x 100.
using Painting = std::function<void(QPainter&)>;
Q_DECLARE_METATYPE(Painting)

/// A field rounds sharp corners off a little, and its edges are softer than QPainter's.
constexpr tyxtest::Tolerance kLikeQPainter{5, 1, 12};

/// A white window of 200 x 200 pixels that starts without a disk cache.
class SvgScene : public tyxtest::Scene
{
public:
    SvgScene();

    /// Writes a drawing of 100 x 100 units, unless the attributes say otherwise.
    QUrl write(const QByteArray& elements, const QByteArray& attributes = "viewBox='0 0 100 100'");

    /// Fills the window with a TYXSvgItem, whose id is `svg`, that shows the elements and holds the QML.
    [[nodiscard]] bool showDrawing(const QByteArray& elements, const QByteArray& qml = {});

    QImage picture() { return pictureOf(this); }
    /// What a window shows once the moves of its TYXSvgNodes, which take a frame, have arrived.
    static QImage pictureOf(QQuickWindow* window);

    tyxtest::FieldCounter fields;

private:
    QTemporaryDir m_folder;
    int m_drawings = 0;
};

/// The painting on white, as large as a window of `side` pixels shows it.
QImage painted(const Painting& painting, int side = 200);
