// The node classes as a host's C++ meets them. What they draw is tested through the items.

#include "CurrentContext.h"
#include "paint.h"
#include "svgscene/materials/tyxSvgGradientMaterial.h"
#include "svgscene/nodes/tyxSvgNode.h"

#include <QSGAbstractRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <utility>

/// Stands where the renderer does, and keeps what it is told.
class ChangeRecorder : public QSGAbstractRenderer
{
public:
    void renderScene(GLuint) override {}
    // Flags add up until take() reads and clears them, so a comparison sees just the changes since
    // the last one.
    void nodeChanged(QSGNode*, QSGNode::DirtyState state) override { m_changes |= state; }
    QSGNode::DirtyState take() { return std::exchange(m_changes, {}); }

private:
    QSGNode::DirtyState m_changes;
};

class PathNodesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_cache->setCacheDirectory(m_folder.path()); }
    // Runs before each test function. A function that resets the context therefore does not leave
    // the next one without it.
    void init() { m_context.emplace(); }

    void quadCoversTheField()
    {
        tyxSvgPathNode node(m_cache.get());
        node.setPainterPath(box(10, 20, 280, 100));
        node.update();
        const QSGGeometry::TexturedPoint2D* corners = node.geometry()->vertexDataAsTexturedPoint2D();
        // The field's square is 8/7 as wide as the longer side of the path: 280 * 8 / 7 = 320.
        // Centred on (150, 70), it reaches from (-10, -90) to (310, 230).
        QCOMPARE(QPointF(corners[0].x, corners[0].y), QPointF(-10, -90));
        QCOMPARE(QPointF(corners[3].x, corners[3].y), QPointF(310, 230));
    }

    void materialsFollowTheBrushAndTheField()
    {
        tyxSvgPathNode node(m_cache.get());
        node.setPainterPath(box(0, 0, 1, 2));
        node.setBrush(redToBlue(QRadialGradient(0, 0, 1)));
        node.update();
        QVERIFY(dynamic_cast<tyxSvgRadialGradientMaterial*>(node.opaqueMaterial()));

        node.setBrush(Qt::red);
        node.setPainterPath(box(0, 0, 1, 3));
        node.update();
        for (QSGMaterial* any : {node.material(), node.opaqueMaterial()}) {
            const auto* material = dynamic_cast<tyxSvgSolidColorMaterial*>(any);
            QVERIFY(material);
            // Asking the cache again for an equal path has to give the very texture that the node
            // holds.
            QCOMPARE(material->pathTexture(), m_cache->get(box(0, 0, 1, 3)));
            QCOMPARE(material->brush(), QBrush(Qt::red));
        }
        // The red brush replaced the gradient in the materials, yet the node still remembers the
        // last gradient it was given.
        QCOMPARE(node.gradientBrush().style(), Qt::RadialGradientPattern);
    }

    void isBlockedWithoutAFieldOrAPaintItCanDraw()
    {
        const auto isBlocked = [this](const QPainterPath& path, const QBrush& brush) {
            tyxSvgPathNode node(m_cache.get());
            node.setPainterPath(path);
            node.setBrush(brush);
            node.update();
            return node.isSubtreeBlocked();
        };
        QVERIFY(!isBlocked(disc(0, 0, 1), Qt::red));
        QVERIFY(isBlocked(disc(0, 0, 1), Qt::NoBrush));
        QVERIFY(isBlocked(disc(0, 0, 1), QConicalGradient()));
        QVERIFY(isBlocked({}, Qt::red));

        m_context.reset();
        // The disc of radius 1 has its field in the cache by now, so an outline that is still
        // without one is needed here.
        QVERIFY(isBlocked(disc(0, 0, 2), Qt::red));
    }

    void rendererIsToldWhatChanged()
    {
        ChangeRecorder renderer;
        // Declared after the renderer and so destroyed before it, while the renderer can still be
        // notified. The root also deletes the node appended below.
        QSGRootNode root;
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED // The class is private from Qt 6 on.
            renderer.setRootNode(&root);
        QT_WARNING_POP
        auto* node = new tyxSvgPathNode(m_cache.get());
        root.appendChildNode(node);
        const auto update = [&] {
            node->update();
            return renderer.take();
        };
        node->setPainterPath(disc(0, 0, 1));
        // The first update reports the initial state as well, so its flags are thrown away.
        update();

        QCOMPARE(update(), QSGNode::DirtyState());
        node->setBrush(Qt::red);
        // Without a brush the node was blocked, and the red one lifts that. The later changes
        // leave the blocking alone.
        QCOMPARE(update(), QSGNode::DirtySubtreeBlocked | QSGNode::DirtyMaterial);
        node->setOpacity(0.5);
        QCOMPARE(update(), QSGNode::DirtyMaterial);
        node->setPainterPath(disc(0, 0, 3));
        QCOMPARE(update(), QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    }

    void defaultPenDraws()
    {
        tyxSvgPathStrokeNode node(m_cache.get());
        node.setPen(QPen());
        node.setPainterPath(box(0, 0, 10, 10));
        node.update();
        QVERIFY(!node.isSubtreeBlocked());
        // A default QPen is solid and 1 wide, and half of that lies outside the outline on each
        // side.
        QCOMPARE(node.boundingBox(), QRectF(-0.5, -0.5, 11, 11));
    }

    void strokeStaysUnderTheFill()
    {
        tyxSvgNode shape(new tyxSvgPathNode(m_cache.get()), new tyxSvgPathStrokeNode(m_cache.get()));
        shape.setStrokeVisible(false);
        shape.setStrokeVisible(true);
        // Children are drawn in order, so the stroke has to come back as the first child and the
        // fill as the last, whichever of them was hidden.
        QCOMPARE(shape.firstChild(), shape.stroke());
        shape.setFillVisible(false);
        shape.setFillVisible(true);
        QCOMPARE(shape.lastChild(), shape.fill());
    }

private:
    // Members are destroyed in reverse order: the cache goes first, while its folder and the
    // context still exist.
    std::optional<CurrentContext> m_context;
    QTemporaryDir m_folder;
    tyx::refptr<tyxSvgCache> m_cache = new tyxSvgCache;
};

QTEST_MAIN(PathNodesTest)
#include "tst_pathnodes.moc"
