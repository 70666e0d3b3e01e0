/*
 * Runs handlers in the middle of the view's work: they read it, change its models or destroy the
 * view, a model, a model item or a delegate. Each test connects a handler to a signal of a model,
 * the view or a delegate, sets it off with one change, and compares the rows that are left. Qt
 * calls handlers in the order in which they were connected, so connecting before or after the view
 * is bound decides whether a handler runs before or after the view hears of a change.
 */
#include "TreeScene.h"
#include "support/Gestures.h"

#include <QTest>

namespace {

const QByteArray kTwoModels = R"(models: [TYXTreeViewModelItem { model: first; delegate: plain },
                                          TYXTreeViewModelItem { model: second; delegate: plain }])";

/// Reads every row and has the delegates laid out, as any handler might.
QString poke(tyxQuickTreeView* view)
{
    // The count is read again for each row, so the loop ends properly even if reading a row
    // changes the number of rows.
    QStringList names;
    for (int row = 0; row < view->getRowCount(); ++row)
        names << view->data(row, "name").toString();
    // Setting the same height would do nothing, so the view grows by one each time.
    view->setHeight(view->height() + 1);
    return names.join(' ');
}

} // namespace

/// Handlers that call the view, or change or destroy things, at the worst moment.
class TreeHandlersTest : public QObject
{
    Q_OBJECT

private slots:
    void viewIsWholeInTheMiddleOfARemoval()
    {
        TreeScene scene("a(a1 a2) b c");
        QStringList seen;
        // A comparison that fails here leaves only the lambda, before it adds to `seen`, so the
        // check of `seen` below fails as well.
        const auto look = [&] {
            const int current = scene.view->getCurrentIndex();
            QCOMPARE(scene.view->currentItemData().toMap()["name"], scene.view->data(current, "name"));
            seen << poke(scene.view);
        };
        // Connected before load() binds the model, so this one runs before the view hears of
        // rowsRemoved. The one for rowsAboutToBeRemoved is connected after load() and runs when
        // the view has already dealt with that signal.
        connect(scene.first.get(), &OutlineModel::rowsRemoved, this, look);
        QVERIFY(scene.load());
        connect(scene.first.get(), &OutlineModel::rowsAboutToBeRemoved, this, look);
        scene.view->openItemAt(0);
        // With "a" open the rows are a, a1, a2, b, c, so row 3 is "b". It becomes row 0 when "a"
        // goes with its two children.
        scene.view->setCurrentIndex(3);

        scene.first->remove("a");
        // Both looks find the same rows: the view drops them when the removal is announced, not
        // when it is done.
        QCOMPARE(seen, QStringList({"b c", "b c"}));
        QCOMPARE(scene.current(), "0:b");
    }

    void layoutChangeKeepsItsPlaceWhateverHandlersDo()
    {
        TreeScene scene("a b c d e f");
        QVERIFY(scene.load());
        scene.view->setHeight(40);
        scene.view->setContentY(60);
        scene.view->setCurrentIndex(1);
        // The start value tells a handler that never ran from one that found no rows.
        QString seen = "nothing yet";
        // Connected after the view, so it runs when the view has already let go of its rows for
        // the layout change, and poke() reads none.
        connect(scene.first.get(), &OutlineModel::layoutAboutToBeChanged, this,
                [&] { seen = poke(scene.view); });

        scene.first->reverse();
        QCOMPARE(seen, "");
        // The new order is f e d c b a. The view starts at "d", so it has not jumped to the top,
        // and the current "b" has moved from row 1 to row 4.
        QCOMPARE(scene.shown(), "d c b a");
        QCOMPARE(scene.current(), "4:b");
    }

    void modelsHandlerInterferes_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* name, const char* signal, const char* handler, const char* change,
                            const char* shown) {
            QTest::newRow(name) << signal << handler << change << shown;
        };
        // The handler's insertion is a signal within a signal: the view hears of "m" at row 0
        // first and only then of "n" at row 1, though "n" is at row 2 by that time.
        row("inserts again", "rowsInserted", "first.insert('', 0, 'm')", "first.insert('', 1, 'n')",
            "m a n b s");
        // The view hears that "n" was removed before it hears that it was inserted.
        row("removes the new row", "rowsInserted", "first.remove('n')", "first.insert('', 1, 'n')", "a b s");
        row("resets the view after an insert", "rowsInserted", "second.reset('t')",
            "first.insert('', 1, 'n')", "a n b t");
        row("resets the view after a removal", "rowsRemoved", "second.reset('t')", "first.remove('a')",
            "b t");
        row("resets the view after a move", "rowsMoved", "second.reset('t')", "first.move('a', 1, '', 2)",
            "b a t");
        row("removes the edited row", "dataChanged", "first.remove('a')", "view.setData(0, 'note', 1)",
            "b s");
        row("unbinds", "rowsRemoved", "view.models = []", "first.remove('a')", "");
        // The shorthand replaces both model items with one for `first`, so "s" is gone too.
        row("binds anew", "rowsRemoved", "view.delegate = plain; view.model = first", "first.remove('a')",
            "b");
    }

    // Each case gives a signal of `first`, a handler for it, the change that sets it off and the
    // rows expected at the end.
    void modelsHandlerInterferes()
    {
        QFETCH(QString, signal);
        QFETCH(QString, handler);
        QFETCH(QString, change);
        TreeScene scene("a b", "s");
        // The model items are declared outside `models`, so the view does not use them until the
        // script lists them.
        QVERIFY(scene.load("TYXTreeViewModelItem { id: one; model: first; delegate: plain }"
                           "TYXTreeViewModelItem { id: two; model: second; delegate: plain }"));
        // Connected first, so that it runs before the view hears of the change.
        scene.eval(QString("var once = 0; first.%1.connect(function() { if (!once++) { %2 } });"
                           "view.models = [one, two]; %3")
                       .arg(signal, handler, change));
        QTEST(scene.shown(), "shown");
    }

    // The row is what showModelIndex() returns: -1 when "x" went with its ancestor, or 1 when "c"
    // has become row 0 with "x" below it.
    void showingAnIndexFetchesAndHandlersChangeTheWay_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        QTest::newRow("removes an ancestor") << "first.remove('c')" << -1 << "a .b .f";
        QTest::newRow("moves an ancestor to the top") << "first.move('c', 1, '', 0)" << 1 << "c .x a .b .f";
    }

    void showingAnIndexFetchesAndHandlersChangeTheWay()
    {
        QFETCH(QString, handler);
        // "a" has "b" from the start, but "f" comes only with fetchMore(). Its arrival sends
        // rowsInserted while the view is on its way down to "x", and that runs the handler.
        TreeScene scene("a(b(c(x)))[f]");
        QVERIFY(scene.load());
        scene.eval(QString("var once = 0; first.rowsInserted.connect(function() { if (!once++) { %1 } })")
                       .arg(handler));
        QTEST(scene.view->showModelIndex(scene.first->at("x"), false), "row");
        scene.view->openItemAt(0);
        QTEST(scene.shown(), "shown");
    }

    void rootThatIsHiddenShowsItsChildrenToHandlersOfTheChange()
    {
        TreeScene scene("a(a1 a2) b");
        QVERIFY(scene.load(R"(models: TYXTreeViewModelItem {
            model: first; rootIndex: first.at("a"); delegate: plain
            property string seen
            onHideRootChanged: {
                first.insert("a", 0, "a0")
                seen = view.names()
                first.remove("a1")
                seen += "|" + view.names()
            }
        }
        function names() {
            var names = []
            for (var row = 0; row < view.rowCount; ++row)
                names.push(view.data(row, "name"))
            return names.join(" ")
        })"));
        QCOMPARE(scene.shown(), "a");

        // The handler changes the model while the property is still being set. It must already
        // find the children of "a" as rows, without "a", and see its own insertion and removal at
        // once.
        scene.modelItem(0)->setHideRoot(true);
        QCOMPARE(scene.modelItem(0)->property("seen"), "a0 a1 a2|a0 a2");
        QCOMPARE(scene.shown(), "a0 .a2");
    }

    void delegateOutlivesItsOwnHandler_data()
    {
        QTest::addColumn<QByteArray>("handler");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sets the root") << QByteArray("view.rootModelIndex = first.at('a1')") << "a1";
        QTest::newRow("sets the model") << QByteArray("view.model = second") << "s";
        QTest::newRow("resets the model") << QByteArray("first.reset('z')") << "z";
        QTest::newRow("unbinds") << QByteArray("view.models = []") << "";
    }

    // The delegate's own click handler makes the view drop that delegate, which must live until
    // the handler has finished.
    void delegateOutlivesItsOwnHandler()
    {
        QFETCH(QByteArray, handler);
        TreeScene scene("a(a1) b", "s");
        // The statement after the handler reads the name once more, and whether the delegate is
        // visible and has a parent.
        QVERIFY(scene.load("model: first; delegate: plain; property string after",
                           "MouseArea { anchors.fill: parent; onClicked: { " + handler +
                               "; view.after = [name, parent.visible, parent.parent].join() } }"));
        const QPointer<QQuickItem> clicked = scene.delegates().first();

        tyxtest::Mouse(&scene.window).click({100, 10});
        // The name can still be read, the delegate is hidden, and its parent is null, which join()
        // turns into an empty text.
        QCOMPARE(scene.view->property("after"), "a,false,");
        QTEST(scene.shown(), "shown");
        // The delegate is deleted later, not at once, so the pointer is cleared only when the
        // pending deletions have run.
        tyxtest::runDeferredDeletes();
        QVERIFY(!clicked);
    }

    // These handlers sit in the delegate itself, so they run while the view makes, fills, places
    // or hides it.
    void delegateInterferesWithTheLayout_data()
    {
        QTest::addColumn<QByteArray>("inDelegate");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* name, const char* inDelegate, const char* shown) {
            QTest::newRow(name) << QByteArray(inDelegate) << shown;
        };
        row("opens itself", "onParentChanged: view.openItemAt(ItemIndex)", "a .a1 ..x .a2 b c");
        row("resets while it is made", "Item { Component.onCompleted: if (name == 'b') first.reset('y z') }",
            "y z");
        row("removes itself when it is reused", "onTextChanged: if (text == 'a1') first.remove('a1')",
            "a .a2 b c");
        // With "a" open, row 2 is "a2", the row whose text has just been set.
        row("renames itself when it is reused",
            "onTextChanged: if (text == 'a2') view.setData(2, 'name', 'A2')", "a .a1 .A2 b c");
        row("rebinds when it is hidden",
            "onVisibleChanged: if (!visible && view.model == first) view.model = second", "s");
    }

    void delegateInterferesWithTheLayout()
    {
        QFETCH(QByteArray, inDelegate);
        TreeScene scene("a(a1(x) a2) b c", "s");
        QVERIFY(scene.load("model: first; delegate: plain", inDelegate));
        scene.view->openItemAt(0);
        QTEST(scene.shown(), "shown");
    }

    void destroyedThingTakesItsRowsAway_data()
    {
        QTest::addColumn<bool>("model");
        QTest::addColumn<QString>("moment");
        for (const char* moment : {"at rest", "in a layout", "in a change of the other model"}) {
            QTest::addRow("model, %s", moment) << true << moment;
            QTest::addRow("model item, %s", moment) << false << moment;
        }
        // This moment is tested for the model item alone; no case destroys a model in the middle
        // of its own change.
        QTest::newRow("model item, in a change of its model") << false << "in a change of its model";
    }

    void destroyedThingTakesItsRowsAway()
    {
        QFETCH(bool, model);
        QFETCH(QString, moment);
        TreeScene scene("a(a1) b", "s(s1) t");
        QVERIFY(scene.load(kTwoModels));
        // The rows are now a, a1, b, s, s1, t, so both models have a child row to lose or to keep.
        scene.view->expandIf(QVariantList{"a", "s"}, OutlineModel::Name);
        QObject* victim = model ? static_cast<QObject*>(scene.first.get()) : scene.modelItem(0);
        // A QQuickItem leaves its parent in its destructor, so this handler reads the view and
        // lays it out while the model item is being destroyed.
        connect(scene.modelItem(0), &QQuickItem::parentChanged, this, [&] { poke(scene.view); });
        const auto destroy = [&] { model ? scene.first.reset() : delete victim; };

        if (moment == "at rest") {
            destroy();
        } else if (moment == "in a layout") {
            // The victim is also the context of the connection, which therefore ends with it, so
            // destroy() cannot run a second time on a dead object.
            connect(scene.delegates().last(), &QQuickItem::visibleChanged, victim, destroy);
            // Closing "a" leaves a row less, and the layout that follows hides a delegate, which
            // sets off the destruction.
            scene.view->closeItemAt(0);
        } else {
            OutlineModel* changing = moment.endsWith("its model") ? scene.first.get() : scene.second.get();
            connect(changing, &OutlineModel::rowsAboutToBeRemoved, victim, destroy);
            // Both models have two rows at the top level, so row 2 is the end of either. The row
            // is added only to be removed again, since the removal is what calls destroy().
            changing->insert("", 2, "extra");
            changing->remove("extra");
        }
        QCOMPARE(scene.shown(), "s .s1 t");
        // Row 0 was "a"; with its model or model item gone, the first row of the other model is
        // current.
        QCOMPARE(scene.current(), "0:s");
    }

    void destroyedDelegateIsReplaced()
    {
        TreeScene scene("a(a1) b");
        QVERIFY(scene.load());
        scene.view->openItemAt(0);
        // The list is taken while "a" is open, so it also holds the delegate of "a1", which shows
        // no row once "a" is closed.
        const QList<QQuickItem*> delegates = scene.delegates();
        scene.view->closeItemAt(0);

        qDeleteAll(delegates);
        // The change of data reaches a row whose delegate has just been deleted from outside.
        scene.view->setData(0, "name", "A");
        scene.view->openItemAt(0);
        QCOMPARE(scene.shown(), "A .a1 b");
    }

    void viewMayBeDestroyedByItsOwnSignal()
    {
        using View = tyxQuickTreeView;
        for (auto signal : {&View::rowCountChanged, &View::currentItemDataChanged, &View::resetFinished}) {
            TreeScene scene("a b", "s");
            QVERIFY(scene.load());
            // Assigning a value ends the binding of `current`, which would otherwise go on reading
            // the view while it is destroyed.
            scene.eval("stage.current = ''");
            const QPointer<View> view = scene.view;
            connect(view, signal, this, [&] { delete view; });
            // Setting another model sends each of the three signals, so the view is deleted while
            // setModel() is still running.
            view->setModel(scene.second.get());
            QVERIFY(!view);
        }
    }

    void sceneWhoseModelsDieFirstGoesQuietly()
    {
        tyxtest::Scene scene;
        QVERIFY(scene.loadText(R"(Item {
            ListModel { id: upper; ListElement { name: "a" } ListElement { name: "b" } }
            ListModel { id: lower; ListElement { name: "s" } }
            TYXTreeView {
                id: view; height: 20
                models: [TYXTreeViewModelItem { model: upper; delegate: Text { text: name } },
                         TYXTreeViewModelItem { model: lower; delegate: Text { text: name } }]
            }
        })"));
        // Three rows prove that both models were bound before they are destroyed.
        QCOMPARE(scene.eval("view.rowCount"), 3);
        // Clearing the source destroys the whole scene, with the models declared ahead of the
        // view. No comparison follows; getting through the destruction is the test.
        scene.setSource({});
    }
};

QTEST_MAIN(TreeHandlersTest)
#include "tst_treehandlers.moc"
