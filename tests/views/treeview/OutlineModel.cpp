/*
 * Implements a tree model for tests that is written as text: "a(b c[d]) e" gives a and e at the
 * top, b and c below a, and d below c once it is fetched. parse() turns the text into nodes and
 * adopt() hangs them below a parent. An index carries the pointer of its node, and an invalid
 * index stands for the invisible m_top, so nodeOf() and indexOf() translate between the two. Edits
 * are wrapped in the begin and end calls that views rely on.
 */
#include "OutlineModel.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <utility>

OutlineModel::OutlineModel(const QString& outline)
{
    adopt(m_top.get(), 0, parse(outline));
}

// An empty name means the top. A name that is not found also gives an invalid index, and with
// several matches the first counts. Children not yet fetched are not searched.
QModelIndex OutlineModel::at(const QString& name) const
{
    return name.isEmpty() ? QModelIndex()
                          : match(index(0, 0), Name, name, 1, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

void OutlineModel::insert(const QString& parent, int row, const QString& outline)
{
    insert(at(parent), row, parse(outline));
}

// The name must exist, and count must not reach beyond its last sibling, as the range is erased
// unchecked.
void OutlineModel::remove(const QString& name, int count)
{
    const QModelIndex first = at(name);
    Nodes& siblings = nodeOf(first)->parent->children;
    beginRemoveRows(first.parent(), first.row(), first.row() + count - 1);
    siblings.erase(siblings.begin() + first.row(), siblings.begin() + first.row() + count);
    endRemoveRows();
}

bool OutlineModel::move(const QString& name, int count, const QString& parent, int row)
{
    const QModelIndex first = at(name);
    Node* source = nodeOf(first)->parent;
    Node* destination = nodeOf(at(parent));
    // Refuses a move into the moved range itself or below one of its nodes, before anything has
    // changed.
    if (!beginMoveRows(first.parent(), first.row(), first.row() + count - 1, at(parent), row))
        return false;
    const auto begin = source->children.begin() + first.row();
    Nodes moved(std::make_move_iterator(begin), std::make_move_iterator(begin + count));
    source->children.erase(begin, begin + count);
    // The row is counted before the removal. Moving a before row 3 in a b c d leaves b c d, so it
    // goes in at 3 - 1 = 2: b c a d.
    adopt(destination, source == destination && row > first.row() ? row - count : row, std::move(moved));
    endMoveRows();
    return true;
}

void OutlineModel::reset(const QString& outline)
{
    beginResetModel();
    m_top->children.clear();
    adopt(m_top.get(), 0, parse(outline));
    endResetModel();
}

void OutlineModel::reverse()
{
    // Has to come before the first change, as views note their positions at this signal.
    emit layoutAboutToBeChanged();
    const std::function<void(Node&)> reverseBelow = [&](Node& node) {
        std::reverse(node.children.begin(), node.children.end());
        for (const auto& child : node.children)
            reverseBelow(*child);
    };
    reverseBelow(*m_top);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    // The old indexes have outdated rows but still point to the right nodes, from which indexOf()
    // finds the new rows.
    for (const QModelIndex& index : before)
        after << indexOf(nodeOf(index));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

// Sends no dataChanged, so views are not told, while at() finds the new name at once.
void OutlineModel::renameSilently(const QString& name, const QString& newName)
{
    nodeOf(at(name))->name = newName;
}

QModelIndex OutlineModel::index(int row, int column, const QModelIndex& parent) const
{
    return hasIndex(row, column, parent) ? createIndex(row, column, nodeOf(parent)->children[row].get())
                                         : QModelIndex();
}

QModelIndex OutlineModel::parent(const QModelIndex& index) const
{
    return index.isValid() ? indexOf(nodeOf(index)->parent) : QModelIndex();
}

int OutlineModel::rowCount(const QModelIndex& parent) const
{
    return int(nodeOf(parent)->children.size());
}

// Counts unfetched children too, so that a node can be expanded before they are loaded.
bool OutlineModel::hasChildren(const QModelIndex& parent) const
{
    return rowCount(parent) > 0 || canFetchMore(parent);
}

bool OutlineModel::canFetchMore(const QModelIndex& parent) const
{
    return !nodeOf(parent)->unfetched.empty();
}

void OutlineModel::fetchMore(const QModelIndex& parent)
{
    // The store is emptied before the rows are announced, so canFetchMore() is already false when
    // views react.
    insert(parent, rowCount(parent), std::exchange(nodeOf(parent)->unfetched, {}));
}

QHash<int, QByteArray> OutlineModel::roleNames() const
{
    return {{Name, "name"}, {Note, "note"}, {Clash, "ItemIndex"}};
}

QVariant OutlineModel::data(const QModelIndex& index, int role) const
{
    // An unknown role gives an invalid value. Clash is the same -7 for each node.
    return QMap<int, QVariant>{{Name, nodeOf(index)->name}, {Note, nodeOf(index)->note}, {Clash, -7}}.value(
        role);
}

bool OutlineModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    (role == Note ? nodeOf(index)->note : nodeOf(index)->name) = value.toString();
    emit dataChanged(index, index, {role, Clash});
    return true;
}

OutlineModel::Nodes OutlineModel::parse(const QString& outline)
{
    QStringList tokens;
    // A token is a whole word or any other single character that is not a space.
    for (auto found = QRegularExpression(QStringLiteral(R"(\w+|\S)")).globalMatch(outline); found.hasNext();)
        tokens << found.next().captured();
    return parse(tokens);
}

OutlineModel::Nodes OutlineModel::parse(QStringList& tokens)
{
    Nodes nodes;
    // Each call handles one level. It takes tokens from the shared list until a closing bracket or
    // the end, so the caller goes on right behind the bracket.
    while (!tokens.isEmpty()) {
        const QString token = tokens.takeFirst();
        if (token == ")" || token == "]")
            break;
        // A bracket belongs to the name before it, so a level must not begin with one.
        if (token == "(")
            adopt(nodes.back().get(), 0, parse(tokens));
        else if (token == "[")
            nodes.back()->unfetched = parse(tokens);
        else
            nodes.emplace_back(std::make_unique<Node>())->name = token;
    }
    return nodes;
}

void OutlineModel::adopt(Node* parent, int row, Nodes nodes)
{
    // Moved nodes still point to their former parent. The nodes themselves stay at their address,
    // so pointers held by indexes remain good.
    for (const auto& node : nodes)
        node->parent = parent;
    parent->children.insert(parent->children.begin() + row, std::make_move_iterator(nodes.begin()),
                            std::make_move_iterator(nodes.end()));
}

OutlineModel::Node* OutlineModel::nodeOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : m_top.get();
}

QModelIndex OutlineModel::indexOf(Node* node) const
{
    if (node == m_top.get())
        return {};
    const Nodes& siblings = node->parent->children;
    // Nodes do not store their row. Searching for it keeps it right after each edit.
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [=](const auto& sibling) { return sibling.get() == node; });
    return createIndex(int(found - siblings.begin()), 0, node);
}

// Needs at least one node: with none, the last row announced would lie before the first.
void OutlineModel::insert(const QModelIndex& parent, int row, Nodes nodes)
{
    beginInsertRows(parent, row, row + int(nodes.size()) - 1);
    adopt(nodeOf(parent), row, std::move(nodes));
    endInsertRows();
}
