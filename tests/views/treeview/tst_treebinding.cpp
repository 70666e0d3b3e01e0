/*
 * Checks what a tree view shows, which row is current and which signals it sends while models and
 * root indexes are set, replaced and taken away. Each test loads a TreeScene, changes the binding
 * from QML or C++, and often changes a model afterwards as well, to prove that the view follows
 * the models it has and ignores those it has lost. The expected strings are those of
 * TreeScene::shown() and current().
 */
#include "TreeScene.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

/// Binding and unbinding models, and their roots.
class TreeBindingTest : public QObject
{
    Q_OBJECT

private slots:
    void shorthandBindsOneModel()
    {
        TreeScene scene("a(a1) b", "s t");
        QVERIFY(scene.load(""));
        QCOMPARE(scene.current(), "-1:");
        QSignalSpy resets(scene.view, &tyxQuickTreeView::resetFinished);
        QSignalSpy models(scene.view, &tyxQuickTreeView::modelChanged);

        // The row is opened before there is a delegate. One reset in all shows that neither
        // opening the row nor setting the delegate resets the view again.
        scene.eval("view.model = first; view.openItemAt(0); view.delegate = plain");
        QCOMPARE(scene.shown(), "a .a1 b");
        QCOMPARE(scene.current(), "0:a");
        QCOMPARE(resets.size(), 1);
        QCOMPARE(models.size(), 1);

        // The current row goes back to 0 with the new model, and the row put into `first` must not
        // show, since that model is no longer bound.
        scene.eval("view.currentIndex = 1; view.model = second; first.insert('', 0, 'z')");
        QCOMPARE(scene.shown(), "s t");
        QCOMPARE(scene.current(), "0:s");
    }

    void modelMayBeDeclaredInPlace()
    {
        TreeScene scene("");
        QVERIFY(scene.load(R"(delegate: plain; model: ListModel { ListElement { name: "a" } })"));
        scene.eval("view.model.append({name: 'b'})");
        QCOMPARE(scene.shown(), "a b");
    }

    // Each script ends with `first` bound to the view, by way of steps that could connect it twice
    // or leave `second` connected.
    void modelIsConnectedOnce_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("model before the append") << "item.model = first; view.models.push(item)";
        QTest::newRow("model after the append") << "view.models.push(item); item.model = first";
        QTest::newRow("bound again")
            << "view.models = [item]; item.model = first; item.model = second; item.model = first";
        QTest::newRow("listed again")
            << "item.model = first; view.models = [item]; view.models = [item, item]";
        QTest::newRow("shorthand twice") << "view.model = first; view.model = first";
    }

    void modelIsConnectedOnce()
    {
        QFETCH(QString, script);
        TreeScene scene("a b c", "s");
        QVERIFY(scene.load("delegate: plain; TYXTreeViewModelItem { id: item }"));
        scene.eval(script);
        QSignalSpy counts(scene.view, &tyxQuickTreeView::rowCountChanged);

        // The insertion and the removal change the row count once each, which makes 2. The reset
        // of `second` must add nothing, even where the script had bound it for a while.
        scene.eval("first.insert('', 1, 'n'); first.remove('a'); second.reset('t')");
        QCOMPARE(scene.shown(), "n b c");
        QCOMPARE(counts.size(), 2);
    }

    void unbindingClearsTheView_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("no model") << "view.model = null";
        QTest::newRow("no model items") << "view.models = []";
        QTest::newRow("no model in the item") << "view.models[0].model = null";
    }

    void unbindingClearsTheView()
    {
        QFETCH(QString, script);
        TreeScene scene("a b");
        QVERIFY(scene.load("models: TYXTreeViewModelItem { model: first; delegate: plain }"));
        QSignalSpy models(scene.view, &tyxQuickTreeView::modelChanged);

        // The insertion comes after the unbinding, so a connection left over would bring "z" into
        // the view.
        scene.eval(script + "; first.insert('', 0, 'z')");
        QCOMPARE(scene.shown(), "");
        // The current index stays at 0 although there is no row; only the data is gone, hence no
        // name after the colon.
        QCOMPARE(scene.current(), "0:");
        QCOMPARE(scene.view->contentHeight(), 0.0);
        QCOMPARE(models.size(), 1);
    }

    // The root index may be set before or after the model, in the item or through the view's
    // shorthand, with the same result.
    void rootIsMirroredBeforeItIsFetched_data()
    {
        QTest::addColumn<QByteArray>("body");
        const QByteArray item = "hideRoot: true; models: TYXTreeViewModelItem { delegate: plain; ";
        const QByteArray view = "hideRoot: true; delegate: plain; ";
        QTest::newRow("item, model first") << item + "model: first; rootIndex: first.at('b') }";
        QTest::newRow("item, root first") << item + "rootIndex: first.at('b'); model: first }";
        QTest::newRow("shorthand") << view + "model: first; rootModelIndex: first.at('b')";
    }

    void rootIsMirroredBeforeItIsFetched()
    {
        QFETCH(QByteArray, body);
        TreeScene scene("a(b[b1(x) b2]) c");
        QVERIFY(scene.load(body));
        // This row is outside the root "b" and must not show. Row 0 is then "b1", because the root
        // itself is hidden, and opening it brings up "x".
        scene.first->insert("", 0, "outside");
        scene.view->openItemAt(0);

        QCOMPARE(scene.shown(), "b1 .x b2");
        QCOMPARE(scene.current(), "0:b1");
        // The one child is the root "b"; its siblings and the top level have no items in the view.
        QCOMPARE(scene.view->rootItem()->numChildren(), 1);
    }

    void removedRootLeavesAnEmptyViewUntilItIsCleared()
    {
        TreeScene scene("a(b(b1)) c");
        QVERIFY(scene.load());
        QSignalSpy roots(scene.view, &tyxQuickTreeView::rootModelIndexChanged);
        scene.view->setRootModelIndex(scene.first->at("b"));
        // Setting the same root again sends no second signal, so the count below is 1.
        scene.view->setRootModelIndex(scene.first->at("b"));
        QCOMPARE(scene.shown(), "b");
        QCOMPARE(roots.size(), 1);

        // Removing "a" takes the root "b" with it. The view stays empty instead of falling back to
        // the top level, until an invalid index clears the root.
        scene.first->remove("a");
        QCOMPARE(scene.shown(), "");
        scene.view->setRootModelIndex({});
        QCOMPARE(scene.shown(), "c");
    }

    void newRootIsAnnouncedBeforeTheReset()
    {
        TreeScene scene("a(a1) b");
        QVERIFY(scene.load(R"(model: first; delegate: plain; property string log
            onRootModelIndexChanged: log += "root "; onResetFinished: log += "reset ")"));
        // The log is emptied first, because loading may already have written to it.
        scene.eval("view.log = ''; view.rootModelIndex = first.at('a1')");
        QCOMPARE(scene.view->property("log"), "root reset ");
        QCOMPARE(scene.current(), "0:a1");
    }

    void silentRootShowsWithTheNextChange()
    {
        TreeScene scene("a(a1) b");
        QVERIFY(scene.load(
            "models: TYXTreeViewModelItem { model: first; delegate: plain; propagateChanges: false }"));
        // With propagateChanges off the new root does not show by itself. The next change to the
        // rows, here the opening of row 0, brings it in, while a root set through the view shows
        // at once.
        scene.modelItem(0)->setRoot(scene.first->at("a"));
        QCOMPARE(scene.shown(), "a b");
        scene.view->openItemAt(0);
        QCOMPARE(scene.shown(), "a .a1");
        scene.view->setRootModelIndex(scene.first->at("b"));
        QCOMPARE(scene.shown(), "b");
    }

    void misuseOfRootsWarns()
    {
        TreeScene scene("a(a1)", "s");
        QVERIFY(scene.load(R"(models: [TYXTreeViewModelItem { model: first; delegate: plain },
                                       TYXTreeViewModelItem { model: second; delegate: plain }])"));
        QCOMPARE(scene.view->getModel(), nullptr);
        // An expected message must be announced before the call that prints it, and the test fails
        // if it does not come.
        QTest::ignoreMessage(QtWarningMsg,
                             "void tyxQuickTreeView::setRootModelIndex(const QModelIndex&) Not supported "
                             "for multiple models. Set root in TYXTreeViewModelItem instance instead.");
        scene.view->setRootModelIndex(scene.first->at("a1"));
        QTest::ignoreMessage(QtWarningMsg,
                             "QModelIndex tyxQuickTreeView::getRootModelIndex() const Not supported "
                             "for multiple models");
        QVERIFY(!scene.view->getRootModelIndex().isValid());
        QCOMPARE(scene.shown(), "a s");

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("tyxQuickTreeViewItem was not found for index"));
        // The index belongs to `first`, but this item shows `second`. The item warns and then
        // shows no rows, so only "a" is left.
        scene.modelItem(1)->setRoot(scene.first->at("a1"));
        QCOMPARE(scene.shown(), "a");
    }

    void followsAProxyThatSortsAndFilters()
    {
        TreeScene scene("a(a1 a2) b(b1) c");
        // The proxy is declared after the scene, so it is destroyed first, while the view is still
        // bound to it.
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(scene.first.get());
        QVERIFY(scene.load());
        scene.view->setModel(&proxy);
        scene.view->openItemAt(0);
        // Row 1 is "a1". Sorting takes it to row 4, and the filter then to row 2, with the view
        // keeping "a" open and "a1" current throughout.
        scene.view->setCurrentIndex(1);

        proxy.sort(0, Qt::DescendingOrder);
        QCOMPARE(scene.shown(), "c b a .a2 .a1");
        // The pattern lets through "a", "a1" and "c". It drops "a2" and "b", and "b1" goes with
        // its parent.
        proxy.setFilterRegularExpression("a1?$|c");
        QCOMPARE(scene.shown(), "c a .a1");
        QCOMPARE(scene.current(), "2:a1");
    }
};

QTEST_MAIN(TreeBindingTest)
#include "tst_treebinding.moc"
