/*
 * Checks what importing the tyxQuick module does to the process and to each engine: which
 * collector the library uses, which import paths, context property and constants an engine
 * receives, and which types are registered under which names. Most tests import the module through
 * a Scene, as an application would, while some create the plug-in object directly to reach its
 * constructor or initializeEngine. The tests share one process, so the library's static collector
 * pointer and the registered types outlast the test that set them.
 */
#include "plugin/tyxQuick.h"
#include "plugin/tyxQuickRoot.h"
#include "support/Scene.h"
#include "utils/GarbageCollection.h"

#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>
#include <private/qhashedstring_p.h>
#include <private/qqmlmetatype_p.h>

#include <algorithm>

using tyx::GarbageCollection;

class PluginTest : public QObject
{
    Q_OBJECT

public:
    /// A plug-in loader may come before the application object.
    static void initMain() { const tyxQuick tooEarly; }

private slots:
    // First, because a process makes the plug-in object only at its first import.
    void theImportPublishesTheHostsCollectorToTheLinkedLibrary()
    {
        GarbageCollection collector(1);
        // Starting from null, the check below can pass only if the import sets the pointer. It
        // also shows that the plug-in and this test use the same copy of the library's static.
        GarbageCollection::s_theGarbageCollection = nullptr;
        qApp->setProperty("tyx::GarbageCollection", QVariant::fromValue<void*>(&collector));
        {
            tyxtest::Scene scene;
            QVERIFY(scene.loadText("Item { width: 10; height: 10 }"));
            QCOMPARE(GarbageCollection::s_theGarbageCollection, &collector);
        }

        // A string yields a null void*, so constructing the plug-in has to replace the earlier
        // pointer, whose collector ends with this test.
        qApp->setProperty("tyx::GarbageCollection", "no pointer");
        const tyxQuick withoutCollector;
        QVERIFY(!GarbageCollection::s_theGarbageCollection);
    }

    void theLoaderFindsOnePluginObject()
    {
        QPluginLoader loader(TYX_IMPORT_ROOT "/tyxQuick/libtyxQuick.so");
        QCOMPARE(loader.metaData()["IID"].toString(), "tyxQuick");
        QCOMPARE(loader.metaData()["className"].toString(), "tyxQuick");
        // instance() loads the library. The cast compares meta-objects, so it succeeds only if the
        // plug-in and this test share one tyxQuick class.
        QVERIFY(qobject_cast<tyxQuick*>(loader.instance()));
    }

    void eachEngineIsSetUpForItself()
    {
        // Both scenes exist throughout, so the second engine is set up while the first is still in
        // use and the plug-in is already loaded.
        tyxtest::Scene scenes[2];
        for (tyxtest::Scene& scene : scenes) {
            QVERIFY(scene.loadText("Item { width: 10; height: 10 }"));
            // Import paths are searched in order, so the module's own must stand ahead of the
            // defaults.
            QCOMPARE(scene.engine()->importPathList().mid(0, 2),
                     (QStringList{"qrc:///Libs/tyxQuick", "qrc:///Libs/"}));
            const auto* root = scene.byId<tyxQuickRoot>("tyxQuickRoot");
            QVERIFY(root);
            // With the engine as parent, the root object is deleted along with it, and two engines
            // cannot share one.
            QCOMPARE(root->parent(), scene.engine());
            QCOMPARE(
                scene.eval("[SwipeActionStateInactive, SwipeActionStateActive, SwipeActionStateShowsButton,"
                           "SwipeActionStateReadyToCommit, SwipeActionStatePreCommit,"
                           "SwipeActionStateCommitted].join(' ')"),
                "INACTIVE ACTIVE SHOWS_BUTTON READY_TO_COMMIT PRE_COMMIT COMMITTED");
        }
    }

    void eachTypeStandsAloneOrSaysWhyNot()
    {
        tyxtest::Scene scene;
        // Gives an empty string if the type can be created, otherwise the first error's
        // description. create() is called only on a ready component, since one with errors has
        // nothing to create.
        const auto errorOf = [&](const QByteArray& type) {
            QQmlComponent component(scene.engine());
            component.setData("import tyxQuick 1.0; TYX" + type + " {}", QUrl());
            const std::unique_ptr<QObject> object(component.isReady() ? component.create() : nullptr);
            return object ? QString() : component.errors().value(0).description();
        };

        const QByteArray creatable =
            "MouseArea Font DoubleValidator SvgItem SvgNode TreeView TreeViewModelItem "
            "ColumnView ColumnViewColumn ColumnViewColumnHeader ColumnViewRow ColumnViewCell "
            "ColumnViewColumnModel TouchList TouchListDelegate TouchDragHandle TouchDropZone "
            "DropZoneEvent DragHandler DragZone DropZone";
        for (const QByteArray& type : creatable.split(' '))
            QCOMPARE(errorOf(type), "");
        // These types are registered as uncreatable, and the engine reports the reason given at
        // registration as the error.
        QCOMPARE(errorOf("MimeData"), "Only returned!");
        QCOMPARE(errorOf("DragHandlerEvent"), "Needed by TYXDragHandler");
        QCOMPARE(errorOf("MouseEvent"), "Needed by TYXMouseArea");
        QCOMPARE(errorOf("Stroke"), "Used by tyxSvgNodeItem");
        QCOMPARE(errorOf("Gradient"), "Used by tyxSvgNodeItem");
    }

    void theModuleNamesItsClassesInOrder()
    {
        tyxtest::Scene scene;
        QVERIFY(scene.loadText("Item {}"));
        QList<QQmlType> types = QQmlMetaType::qmlAllTypes();
        // Keeps only this module's C++ types that have an element name. Composite types come from
        // QML files and have no class to name.
        types.erase(std::remove_if(types.begin(), types.end(),
                                   [](const QQmlType& type) {
                                       return type.module() != QLatin1String("tyxQuick") ||
                                              type.elementName().isEmpty() || type.isComposite();
                                   }),
                    types.end());
        // Indexes grow with each registration, so this restores the order of registration, and a
        // swapped pair fails the comparison just as a missing type does.
        std::sort(types.begin(), types.end(),
                  [](const QQmlType& a, const QQmlType& b) { return a.index() < b.index(); });
        QStringList named;
        for (const QQmlType& type : types)
            named << type.elementName() + '=' + type.typeName();

        QCOMPARE(
            named.join(' '),
            "TYXMouseArea=tyxQuickMouseArea TYXFont=tyxQuickFont TYXDoubleValidator=tyxQuickDoubleValidator "
            "TYXSvgItem=tyxSvgItem TYXSvgNode=tyxSvgNodeItem TYXTreeView=tyxQuickTreeView "
            "TYXTreeViewModelItem=tyxQuickTreeViewModelItem TYXColumnView=tyxQuickColumnView "
            "TYXColumnViewColumn=tyxQuickColumnViewColumn TYXColumnViewColumnHeader=tyxQuickColumnViewHeader "
            "TYXColumnViewRow=tyxQuickColumnViewRow TYXColumnViewCell=tyxQuickColumnViewCell "
            "TYXColumnViewColumnModel=tyxQuickColumnViewColumnModel TYXTouchList=tyxQuickTouchList "
            "TYXTouchListDelegate=tyxQuickTouchListDelegate TYXTouchDragHandle=tyxQuickTouchDragHandle "
            "TYXTouchDropZone=tyxQuickTouchDropZone TYXMimeData=tyxMimeData "
            "TYXDropZoneEvent=tyxDropZoneEvent TYXDragHandlerEvent=tyxDragHandlerEvent "
            "TYXMouseEvent=tyxQuickMouseEvent TYXStroke=tyxStroke TYXGradient=tyxGradient "
            "TYXDragHandler=tyxQuickDragHandler TYXDragZone=tyxQuickDragZone TYXDropZone=tyxQuickDropZone");
        // The element list does not show whether the pointer type can be looked up by name, so
        // that is checked separately.
        QVERIFY(QMetaType::type("tyxMimeData*") != QMetaType::UnknownType);
    }

    void anyOtherUriIsRefused()
    {
        tyxQuick plugin;
        QQmlEngine engine;
        const QStringList paths = engine.importPathList();
        // Covers a difference in case, a longer name that starts with the right one, an empty name
        // and null, so the match must be exact and must cope with null.
        for (const char* uri : {"tyxquick", "tyxQuick2", "", static_cast<const char*>(nullptr)}) {
            // Stays empty if nothing is thrown, which then fails the comparison.
            QString message;
            try {
                plugin.initializeEngine(&engine, uri);
            } catch (const std::runtime_error& error) {
                message = error.what();
            }
            QCOMPARE(message, "uri != tyxQuick");
        }
        // The refusal has to come before the engine is touched, so paths and context must be as
        // they were.
        QCOMPARE(engine.importPathList(), paths);
        QVERIFY(!engine.rootContext()->contextProperty("tyxQuickRoot").isValid());
    }
};

QTEST_MAIN(PluginTest)
#include "tst_plugin.moc"
