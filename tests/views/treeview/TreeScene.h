#pragma once

#include "OutlineModel.h"
#include "support/Scene.h"
#include "views/treeview/tyxQuickTreeView.h"

/// A TYXTreeView of 200 x 200 with the id `view`, and two models that its QML knows as `first` and `second`.
class TreeScene
{
public:
    explicit TreeScene(const QString& firstOutline, const QString& secondOutline = {});

    /// `body` goes into the view. It may use the component `plain`: a Text that shows the name, has
    /// `inDelegate` added to it, and counts itself in `stage.created`.
    [[nodiscard]] bool load(const QByteArray& body = "model: first; delegate: plain",
                            const QByteArray& inDelegate = {});
    QVariant eval(const QString& expression) { return window.eval(expression); }
    tyxQuickTreeViewModelItem* modelItem(int index);

    /// The delegates that show, from the top.
    QList<QQuickItem*> delegates() const;
    /// Their texts, each after a dot for every level: "a .a1 b".
    QString shown() const;
    /// The number of the current row and the name in its data, as QML bindings know them: "2:b".
    QString current() { return eval(QStringLiteral("stage.current")).toString(); }

    std::unique_ptr<OutlineModel> first;
    std::unique_ptr<OutlineModel> second;
    tyxtest::Scene window;
    tyxQuickTreeView* view = nullptr;
};
