// The life of a TYXSvgItem: its source, its cache and its windows.

#include "SvgScene.h"
#include "paint.h"
#include "plugin/tyxQuickRoot.h"
#include "svgscene/items/tyxSvgItem.h"
#include "svgscene/nodes/tyxSvgNode.h"
#include "svgscene/nodes/tyxTransformNode.h"
#include "utils/GarbageCollection.h"

#include <QOpenGLContext>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>

#include <optional>

namespace {

// A gradient face above a lamp inside a group. The group lets a test move the lamp without
// touching the lamp itself.
const QByteArray kDial = "<linearGradient id='g'" RED_TO_BLUE "</linearGradient>"
                         "<rect id='face' width='100' height='40' fill='url(#g)'/>"
                         "<g id='arm'><circle id='lamp' cx='20' cy='70' r='15'/></g>";

/// Each of these settings is handed to the drawing only once.
const QByteArray kDialSettings =
    "TYXSvgNode { nodeId: 'face'; fillGradient.end: Qt.point(0.5, 0) }"
    "TYXSvgNode { nodeId: 'arm'; x: 40 }"
    "TYXSvgNode { nodeId: 'lamp'; fillColor: 'lime'; strokeColor: 'red'; stroke.width: 8 }";

// The dial with kDialSettings applied. The gradient ends at half the width, 50. The lamp moves
// from 20 to 60 with its arm, and its stroke of 8 adds 4 to the radius of 15. The name 'lime' is
// the colour that Qt calls green.
QImage dial()
{
    return painted([](QPainter& p) {
        p.fillPath(box(0, 0, 100, 40), redToBlue(QLinearGradient(0, 0, 50, 0)));
        p.fillPath(disc(60, 70, 19), Qt::red);
        p.fillPath(disc(60, 70, 15), Qt::green);
    });
}

QImage blank()
{
    return painted([](QPainter&) {});
}

bool expose(QQuickWindow& window)
{
    window.setGeometry(300, 0, 200, 200);
    window.show();
    // Gives up after 30 seconds and returns false, so callers have to check the result.
    return QTest::qWaitForWindowExposed(&window, 30000);
}

} // namespace

class SvgItemTest : public QObject
{
    Q_OBJECT

private slots:
    void namesGroupsAndShapes()
    {
        SvgScene scene;
        // Both messages must be announced before the drawing is loaded, and the test fails if one
        // of them does not come.
        QTest::ignoreMessage(QtWarningMsg, "Unsupported node type 14");
        QTest::ignoreMessage(QtWarningMsg, "Unsupported node type 17");
        QVERIFY(
            scene.showDrawing("<g id='group' transform='scale(2)'><rect id='twice' width='1' height='1'/></g>"
                              "<line id='line' x2='5'/><rect id='twice' width='7' height='8'/>"
                              "<text id='text'>Hi</text><use id='use' xlink:href='#group'/>"));
        // Nodes are built when a frame is rendered, so this has to come before names are looked
        // up.
        scene.picture();

        const auto* svg = scene.byId<tyxSvgItem>("svg");
        const auto* group = dynamic_cast<tyxTransformNode*>(svg->namedNode("group"));
        QVERIFY(group && group->childCount() == 1);
        QCOMPARE(group->transform(), QTransform::fromScale(2, 2));
        QVERIFY(dynamic_cast<tyxTransformNode*>(svg->namedNode("line")));
        const auto* shape = dynamic_cast<tyxSvgNode*>(svg->namedNode("twice"));
        QVERIFY(shape);
        // Two elements carry this id, and the later one is found, the one of 7 by 8.
        QCOMPARE(shape->fill()->boundingBox(), QRectF(0, 0, 7, 8));
        QVERIFY(!svg->namedNode("text") && !svg->namedNode("use") && !svg->namedNode(""));
        // The drawing's 100 units fill 200 pixels, a factor of 2, and the group adds another 2. So
        // (1, 3) becomes (4, 12).
        QCOMPARE(tyxSvgPathNode::calcFullTransform(group->firstChild()).map(QPointF(1, 3)), QPointF(4, 12));
    }

    void rebuildsOnlyForAnotherSource()
    {
        SvgScene scene;
        QVERIFY(scene.showDrawing(kDial, "property int builds; onNodesChanged: ++builds"));
        scene.picture();
        auto* svg = scene.byId<tyxSvgItem>("svg");
        QSignalSpy sourceChanged(svg, &tyxSvgItem::sourceChanged);
        QVector<QThread*> sizeThreads;
        // A direct connection runs the lambda in the thread that emits the signal. A queued one
        // would report the thread of the item whatever the emitter was.
        connect(
            svg, &tyxSvgItem::sourceSizeChanged, svg, [&] { sizeThreads << QThread::currentThread(); },
            Qt::DirectConnection);

        svg->setSource(svg->source());
        scene.picture();
        // Setting the same source again is still announced, but the drawing is not built anew.
        QCOMPARE(sourceChanged.size(), 1);
        QCOMPARE(scene.eval("svg.builds"), 1);

        svg->setSource(scene.write("<rect id='other' width='5' height='5'/>", "width='30' height='40'"));
        scene.picture();
        QCOMPARE(scene.eval("svg.builds"), 2);
        // One entry means one emission, and it came from the thread of this test although the
        // drawing may be rendered in another.
        QCOMPARE(sizeThreads, {thread()});
        QCOMPARE(svg->sourceSize(), QSizeF(30, 40));
        QVERIFY(svg->namedNode("other") && !svg->namedNode("lamp"));
    }

    void drawsNothingFor_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no source") << "svg.source = ''"
                                   << "";
        QTest::newRow("a missing file") << "svg.source = 'qrc:///no%20such.svg'"
                                        << "^Cannot open file ':/no such.svg'";
        QTest::newRow("a broken file") << "svg.source = broken"
                                       << "^Cannot read file";
        QTest::newRow("a drawing without height") << "svg.source = flat"
                                                  << "";
    }

    void drawsNothingFor()
    {
        QFETCH(QString, change);
        QFETCH(QString, warning);
        SvgScene scene;
        // The group is not closed, so reading fails after the lamp has been seen. The lamp must
        // not turn up as a node all the same.
        scene.rootContext()->setContextProperty("broken",
                                                scene.write("<g><rect id='lamp' width='5' height='5'/>"));
        scene.rootContext()->setContextProperty("flat",
                                                scene.write("<circle r='50'/>", "viewBox='0 0 100 0'"));
        QVERIFY(scene.showDrawing(kDial, kDialSettings));
        scene.picture();

        // The warning is printed while the changed source is handled, so it has to be announced
        // before the change.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        scene.eval(change);
        COMPARE_PICTURES(scene.picture(), blank());
        QVERIFY(!scene.byId<tyxSvgItem>("svg")->namedNode("lamp"));
        scene.eval("svg.width = 190"); // The file is not tried again.
        COMPARE_PICTURES(scene.picture(), blank());
    }

    void itemsShareTheirFieldsAndTheNextEngineMakesNone()
    {
        // 100 items of 20 by 20 pixels in ten columns fill the window, and all of them show the
        // same file.
        const auto grid = [](const QUrl& source) {
            return "Grid { columns: 10; Repeater { model: 100; TYXSvgItem { width: 20; height: 20; source: "
                   "'" +
                   source.toEncoded() + "' } } }";
        };
        SvgScene scene;
        const QUrl source = scene.write(kDial);
        QImage cold;
        {
            // The first engine ends with this block. The second starts afterwards and has to get
            // the fields from what the first one left behind.
            tyxtest::Scene first;
            QVERIFY(first.loadText(grid(source)));
            cold = first.grabWindow();
            QCOMPARE(scene.fields.take(), 4); // The fills and the strokes of two shapes.
        }
        QVERIFY(scene.loadText(grid(source)));
        COMPARE_PICTURES(scene.picture(), cold);
        QCOMPARE(scene.fields.take(), 0);
    }

    // As in a host whose collector deletes the cache only after the application has ended.
    void engineWritesTheCacheThatOutlivesIt()
    {
        const QDir location = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        // Declared outside the block, so this reference keeps the cache alive past its engine. The
        // file can then come only from the end of the engine, not from the end of the cache.
        tyx::refptr<tyxSvgCache> cache;
        {
            SvgScene scene;
            QVERIFY(scene.showDrawing(kDial));
            scene.picture();
            cache = scene.byId<tyxQuickRoot>("tyxQuickRoot")->svgTextureCache();
            QVERIFY(!location.exists("cache.dscr"));
        }
        QVERIFY(location.exists("cache.dscr"));
    }

    void outlivesItsEngineAndTakesTheCacheWithIt_data()
    {
        QTest::addColumn<bool>("collected");
        QTest::newRow("without a collector") << false;
        QTest::newRow("with a collector") << true;
    }

    // The last reference goes with the nodes, in the window's render thread, and the cache is dirty by then.
    void outlivesItsEngineAndTakesTheCacheWithIt()
    {
        QFETCH(bool, collected);
        SvgScene scene;
        QVERIFY(scene.showDrawing(""));
        std::optional<tyx::GarbageCollection> collector;
        if (collected)
            collector.emplace(1);

        const QUrl source = scene.write("<circle cx='50' cy='50' r='30'/>");
        // Holds the sign of life and not the cache, so the test does not prolong the life that it
        // watches. The owner becomes null once the cache is gone.
        tyx::refptr<tyx::LifeSign> cache;
        {
            QQuickWindow bare;
            // Declared after the window, so the item leaves it before the window is destroyed.
            tyxSvgItem item;
            item.setSize({200, 200});
            {
                tyxtest::Scene first;
                QVERIFY(first.loadText("Item { width: 9; height: 9 }"));
                cache = first.byId<tyxQuickRoot>("tyxQuickRoot")->svgTextureCache()->lifeSign();
                // Joining the first scene gives the item that engine's cache. The engine is gone
                // when the source is set below, so the field is made after its end.
                item.setParentItem(first.rootObject());
            }
            item.setParentItem(bare.contentItem());
            item.setSource(source);
            QVERIFY(expose(bare));
            COMPARE_PICTURES(SvgScene::pictureOf(&bare),
                             painted([](QPainter& p) { p.fillPath(disc(50, 50, 30), Qt::black); }),
                             kLikeQPainter);
        }
        // The cache may be released in the render thread, which needs an unknown time, so the test
        // polls.
        QTRY_VERIFY_WITH_TIMEOUT(!cache->owner, 30000);
        collector.reset();
        tyxtest::runDeferredDeletes();

        scene.fields.take();
        scene.byId<tyxSvgItem>("svg")->setSource(source);
        scene.picture();
        // Zero new fields mean that the field was found, although the cache that made it no longer
        // exists.
        QCOMPARE(scene.fields.take(), 0);
    }

    void comesBackToItsWindowAsItWas()
    {
        SvgScene scene;
        QVERIFY(scene.showDrawing(kDial, kDialSettings));
        COMPARE_PICTURES(scene.picture(), dial(), kLikeQPainter);
        auto* svg = scene.byId<tyxSvgItem>("svg");

        svg->setParentItem(nullptr);
        COMPARE_PICTURES(scene.picture(), blank());
        // Leaving the window removes the nodes. Coming back builds new ones, and these need the
        // settings again that the first ones received.
        QVERIFY(!svg->namedNode("lamp"));
        svg->setParentItem(scene.rootObject());
        COMPARE_PICTURES(scene.picture(), dial(), kLikeQPainter);
        QCOMPARE(scene.eval("svg.children[2].fillColor"), QColor(Qt::green));
    }

    void survivesTheLossOfTheSceneGraph()
    {
        SvgScene scene;
        // By default a hidden window keeps its scene graph, and there would be no loss to survive.
        scene.setPersistentSceneGraph(false);
        QVERIFY(scene.showDrawing(kDial, kDialSettings));
        scene.picture();
        if (scene.openglContext()->thread() == thread())
            QSKIP("Only the threaded render loop gives a hidden window's scene graph up");

        scene.hide();
        // The render thread takes the scene graph down on its own, so hide() returning does not
        // mean that it is gone.
        QTRY_VERIFY(!scene.isExposed() && !scene.isSceneGraphInitialized());
        QVERIFY(!scene.byId<tyxSvgItem>("svg")->namedNode("lamp"));
        QVERIFY(expose(scene));
        COMPARE_PICTURES(scene.picture(), dial(), kLikeQPainter);
    }

    void movesToADialogAndOutlivesAnotherWindow()
    {
        SvgScene scene;
        // A Rectangle is white by default. Behind the drawing it makes the background independent
        // of the window that shows it.
        QVERIFY(scene.showDrawing(kDial,
                                  "signal close; Rectangle { anchors.fill: parent; z: -1 }" + kDialSettings));
        scene.picture();
        // Forgets the fields of the first drawing, so the count at the end covers the moves alone.
        scene.fields.take();
        {
            // This window is destroyed while the item is still shown in it. The item belongs to
            // the scene and must be usable in the dialog afterwards.
            QQuickWindow other;
            scene.byId("svg")->setParentItem(other.contentItem());
            QVERIFY(expose(other));
            COMPARE_PICTURES(SvgScene::pictureOf(&other), dial(), kLikeQPainter);
        }
        scene.eval("tyxQuickRoot.openDialog(svg)");
        QQuickWindow* dialog = scene.byId("svg")->window();
        QVERIFY(expose(*dialog));
        COMPARE_PICTURES(SvgScene::pictureOf(dialog), dial(), kLikeQPainter);
        QCOMPARE(scene.fields.take(), 0);
    }

    void usesItsOwnEngineInAWindowWithoutOne()
    {
        SvgScene scene;
        // The spare item is held by a property and is no child of the drawing, so the bare window
        // is the first one it enters. That window has no engine, but the item was created by one.
        QVERIFY(scene.showDrawing(
            kDial, "property Item spare: TYXSvgItem { width: 200; height: 200; source: svg.source; " +
                       kDialSettings + "}"));
        QQuickWindow bare;
        scene.byId("svg.spare")->setParentItem(bare.contentItem());
        QVERIFY(expose(bare));
        COMPARE_PICTURES(SvgScene::pictureOf(&bare), dial(), kLikeQPainter);
    }

    void drawsOnceItHasACache()
    {
        SvgScene scene;
        QVERIFY(scene.showDrawing(""));
        QQuickWindow bare;
        tyxSvgItem item(bare.contentItem());
        item.setSize({200, 200});
        item.setSource(scene.write("<circle cx='50' cy='50' r='30'/>"));
        QVERIFY(expose(bare));
        // Neither the window nor the item, which was created in C++, has an engine to supply a
        // cache, so nothing is drawn yet.
        COMPARE_PICTURES(SvgScene::pictureOf(&bare), blank());

        item.setParentItem(scene.rootObject());
        COMPARE_PICTURES(scene.picture(),
                         painted([](QPainter& p) { p.fillPath(disc(50, 50, 30), Qt::black); }),
                         kLikeQPainter);
    }

    // Each window adds fields to the atlases while the other one is drawing from them.
    void twoWindowsShareOneCache()
    {
        SvgScene scene;
        QVERIFY(scene.showDrawing("", "property Item twin: TYXSvgItem { width: 200; height: 200 }"));
        QQuickWindow other;
        auto* first = scene.byId<tyxSvgItem>("svg");
        auto* second = scene.byId<tyxSvgItem>("svg.twin");
        second->setParentItem(other.contentItem());
        QVERIFY(expose(other));
        // Every finished frame asks for the next one, so both windows keep drawing while new
        // fields arrive. The cast gives the list a single element type.
        for (QQuickWindow* window : {static_cast<QQuickWindow*>(&scene), &other})
            connect(window, &QQuickWindow::frameSwapped, window, &QQuickWindow::update);

        for (int radius = 15; radius < 45; ++radius) {
            const QUrl source =
                scene.write("<circle cx='50' cy='50' r='" + QByteArray::number(radius) + "'/>");
            const QImage expected =
                painted([=](QPainter& p) { p.fillPath(disc(50, 50, radius), Qt::black); });
            for (tyxSvgItem* item : {first, second}) {
                item->setSource(source);
                QCoreApplication::processEvents();
                COMPARE_PICTURES(item->window()->grabWindow(), expected, kLikeQPainter);
            }
            // Takes turns, so that each window is at times the one that needs the new field first.
            std::swap(first, second);
        }
        // 30 radii with a field for the fill and one for the stroke make 60. Without sharing, the
        // two items would need 120.
        QCOMPARE(scene.fields.take(), 60);
    }
};

QTEST_MAIN(SvgItemTest)
#include "tst_svgitem.moc"
