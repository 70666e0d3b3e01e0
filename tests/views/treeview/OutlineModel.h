#pragma once

#include <QAbstractItemModel>

#include <memory>
#include <vector>

/// A tree of uniquely named rows that can change in every way a model can. Rows are addressed by name; the
/// empty name is the top level. The roles are "name", "note" (the only one meant to be written) and
/// "ItemIndex", which clashes with a context property of the view.
class OutlineModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Role { Name = Qt::DisplayRole, Note = Qt::EditRole, Clash = Qt::ToolTipRole };

    /// An outline is like "a(a1 a2(x)) b". The children in "c[c1 c2]" come only with fetchMore().
    explicit OutlineModel(const QString& outline = {});

    Q_INVOKABLE QModelIndex at(const QString& name) const;
    Q_INVOKABLE void insert(const QString& parent, int row, const QString& outline);
    Q_INVOKABLE void remove(const QString& name, int count = 1);
    /// False if no model could make that move.
    Q_INVOKABLE bool move(const QString& name, int count, const QString& parent, int row);
    Q_INVOKABLE void reset(const QString& outline);
    /// Turns the order of all rows round, as a layout change.
    Q_INVOKABLE void reverse();
    /// Changes a name without a signal.
    void renameSilently(const QString& name, const QString& newName);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return 1; }
    bool hasChildren(const QModelIndex& parent) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    struct Node;
    using Nodes = std::vector<std::unique_ptr<Node>>;

    struct Node
    {
        QString name;
        QString note;
        Node* parent = nullptr;
        Nodes children;
        Nodes unfetched;
    };

    static Nodes parse(const QString& outline);
    static Nodes parse(QStringList& tokens);
    static void adopt(Node* parent, int row, Nodes nodes);
    Node* nodeOf(const QModelIndex& index) const;
    QModelIndex indexOf(Node* node) const;
    void insert(const QModelIndex& parent, int row, Nodes nodes);

    const std::unique_ptr<Node> m_top = std::make_unique<Node>();
};
