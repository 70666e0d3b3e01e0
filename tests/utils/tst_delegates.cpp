/*
 * Checks the helpers that create a QQuickItem from a QQmlComponent with context values of its own,
 * and those that read and write such values later. The global data rows make each test run twice,
 * with the incubate flag off and on, and both runs must give the same results. Components are
 * built from inline QML and belong to the engine on the test's stack, so they go away with it.
 */
#include "utils/tyxQuickUtils.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

using namespace tyxQuickUtils;

class DelegatesTest : public QObject
{
    Q_OBJECT

    static QQmlComponent* component(QQmlEngine& engine, const QByteArray& qml)
    {
        auto* result = new QQmlComponent(&engine, &engine);
        result->setData("import QtQuick 2.12; " + qml, QUrl());
        return result;
    }

private slots:
    void initTestCase_data()
    {
#ifdef __SANITIZE_THREAD__
        QSKIP("ThreadSanitizer does not see the locks of the QML engine.");
#endif
        QTest::addColumn<bool>("incubate");
        QTest::newRow("at once") << false;
        QTest::newRow("incubated") << true;
    }

    void anItemOwnsTheContextWithItsValues()
    {
        QFETCH_GLOBAL(bool, incubate);
        QQmlEngine engine;
        // Nothing drives this controller, so the incubated run passes only if
        // createItemFromComponent() itself brings the item to completion before it returns.
        QQmlIncubationController neverDriven;
        engine.setIncubationController(&neverDriven);
        QQmlContext outer(&engine);
        outer.setContextProperty("step", 10);
        // y needs both the outer context and the item's own value: 3 * 10 = 30. x is set in
        // onCompleted, so it shows that "row" was there by then.
        auto* row = component(engine, "Item { y: row * step; Component.onCompleted: x = row }");

        std::unique_ptr<QQuickItem> item(createItemFromComponent(row, &outer, {{"row", 3}}, incubate));
        QVERIFY(item && !item->parent());
        QCOMPARE(item->position(), QPointF(3, 30));

        setContextPropertyFor(item.get(), "row", 4);
        QCOMPARE(getContextPropertyFor(item.get(), "row"), 4);
        QCOMPARE(item->y(), 40);
        QVERIFY(!outer.contextProperty("row").isValid());

        // The root object's own context is a child of the one that holds "row". That parent must
        // be deleted with the item, or each created item would leave a context behind.
        const QPointer<QQmlContext> context = qmlContext(item.get())->parentContext();
        item.reset();
        QVERIFY(!context);
    }

    void whatIsNoItemGivesNullAndLeavesNothing()
    {
        QFETCH_GLOBAL(bool, incubate);
        QQmlEngine engine;
        QObject journal;
        // The object is created and completed before it proves to be no item, so it must also be
        // destroyed; the journal records both.
        auto* plain = component(engine, R"(QtObject {
            Component.onCompleted: journal.objectName += "completed"
            Component.onDestruction: journal.objectName += ", destroyed"
        })");
        QVERIFY(
            !createItemFromComponent(plain, nullptr, {{"journal", QVariant::fromValue(&journal)}}, incubate));
        QCOMPARE(journal.objectName(), "completed, destroyed");

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Component is not ready"));
        QVERIFY(!createItemFromComponent(component(engine, "Broken {}"), nullptr, {}, incubate));
        QVERIFY(!createItemFromComponent(nullptr, nullptr, {}, incubate));
        QVERIFY(!getCreationContext(nullptr, {}, nullptr));

        // An item made in C++ has no QML context, so there is nowhere to store the value and
        // reading gives an invalid QVariant.
        QQuickItem withoutContext;
        setContextPropertyFor(&withoutContext, "row", 1);
        QVERIFY(!getContextPropertyFor(&withoutContext, "row").isValid());
        QVERIFY(!getContextPropertyFor(nullptr, "row").isValid());
    }
};

QTEST_MAIN(DelegatesTest)
#include "tst_delegates.moc"
