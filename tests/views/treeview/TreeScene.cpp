/*
 * Builds a QML scene round one tree view and reads back what it shows. The constructor exposes
 * both models so that the QML given to load() can name them. load() fills in the template and sets
 * `view`, which the other methods use without a check, so it must have succeeded first.
 */
#include "TreeScene.h"

#include "utils/tyxQuickUtils.h"

#include <algorithm>

TreeScene::TreeScene(const QString& firstOutline, const QString& secondOutline)
    : first(std::make_unique<OutlineModel>(firstOutline)),
      second(std::make_unique<OutlineModel>(secondOutline))
{
    window.expose(QStringLiteral("first"), first.get());
    window.expose(QStringLiteral("second"), second.get());
}

bool TreeScene::load(const QByteArray& body, const QByteArray& inDelegate)
{
    QByteArray qml = R"(Item {
        id: stage; width: 200; height: 200
        property int created
        property string current: view.currentIndex + ":" + (view.currentItemData ? view.currentItemData.name : "")
        Component { id: plain; Text { text: name; Component.onCompleted: ++stage.created; IN_DELEGATE } }
        TYXTreeView { id: view; width: 200; height: 200; BODY }
    })";
    // Each semicolon goes with its placeholder, and the line break put in its place ends the
    // statement before it, so an empty text still leaves valid QML.
    if (!window.loadText(qml.replace("; IN_DELEGATE", "\n" + inDelegate).replace("; BODY", "\n" + body)))
        return false;
    view = window.byId<tyxQuickTreeView>(QStringLiteral("view"));
    return true;
}

tyxQuickTreeViewModelItem* TreeScene::modelItem(int index)
{
    // at() is a function pointer that takes the address of the list, so the list needs a name.
    auto list = view->modelListProperty();
    return list.at(&list, index);
}

QList<QQuickItem*> TreeScene::delegates() const
{
    QList<QQuickItem*> items;
    for (QQuickItem* item : view->contentItem()->childItems()) {
        if (item->isVisible() && item->property("text").isValid())
            items << item;
    }
    // Child items need not be in the order of the rows, so their position decides.
    std::sort(items.begin(), items.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    return items;
}

QString TreeScene::shown() const
{
    QStringList texts;
    for (QQuickItem* item : delegates()) {
        const int level = tyxQuickUtils::getContextPropertyFor(item, QStringLiteral("ItemLevel")).toInt();
        texts << QString(level, QLatin1Char('.')) + item->property("text").toString();
    }
    return texts.join(QLatin1Char(' '));
}
