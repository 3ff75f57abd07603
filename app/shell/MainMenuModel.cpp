#include "MainMenuModel.h"

#include <Bundle.h>

#include <QFont>
#include <QIcon>

namespace {
const QStringList categoryWords = {QStringLiteral("money"),    QStringLiteral("product"),
                                   QStringLiteral("property"), QStringLiteral("report"),
                                   QStringLiteral("company"),  QStringLiteral("catalog")};

QFont systemFont(int points, bool bold)
{
    QFont font;
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

QIcon imageOf(DocType kind)
{
    if (kind.image().isEmpty())
        return QIcon();
    const QString path = Bundle::pathForResource(kind.image(), QStringLiteral("png"));
    return path.isEmpty() ? QIcon() : QIcon(path);
}
} // namespace

MainMenuModel::MainMenuModel(QObject *parent)
    : QAbstractItemModel(parent), m_headerFont(systemFont(15, false)), m_sectionFont(systemFont(12, false))
{}

QIcon MainMenuModel::kindImage(DocType kind) const
{
    const auto found = m_kindImages.constFind(kind.rawValue());
    if (found != m_kindImages.constEnd())
        return *found;
    return *m_kindImages.insert(kind.rawValue(), imageOf(kind));
}

void MainMenuModel::setSourceListItems(std::vector<std::unique_ptr<MainMenuItem>> items)
{
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
}

MainMenuItem *MainMenuModel::itemAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<MainMenuItem *>(index.internalPointer());
}

QModelIndex MainMenuModel::indexOf(const MainMenuItem *item) const
{
    if (!item)
        return {};
    return createIndex(rowOf(*item), 0, const_cast<MainMenuItem *>(item));
}

int MainMenuModel::rowOf(const MainMenuItem &item) const
{
    if (item.parent())
        return item.row();
    for (size_t row = 0; row < m_items.size(); ++row) {
        if (m_items[row].get() == &item)
            return static_cast<int>(row);
    }
    return 0;
}

QModelIndex MainMenuModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    if (const MainMenuItem *head = itemAt(parent))
        return createIndex(row, column, head->children()[static_cast<size_t>(row)].get());
    return createIndex(row, column, m_items[static_cast<size_t>(row)].get());
}

QModelIndex MainMenuModel::parent(const QModelIndex &child) const
{
    const MainMenuItem *item = itemAt(child);
    if (!item || !item->parent())
        return {};
    return createIndex(rowOf(*item->parent()), 0, item->parent());
}

int MainMenuModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    if (const MainMenuItem *item = itemAt(parent))
        return static_cast<int>(item->children().size());
    return static_cast<int>(m_items.size());
}

int MainMenuModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant MainMenuModel::data(const QModelIndex &index, int role) const
{
    const MainMenuItem *item = itemAt(index);
    if (!item)
        return {};
    if (item->identifier() == QLatin1String("header"))
        return headerData(*item, role);
    return sectionData(*item, role);
}

QVariant MainMenuModel::headerData(const MainMenuItem &item, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return item.title().toUpper();
    case Qt::FontRole:
        return m_headerFont;
    case Qt::ToolTipRole:
        return item.title();
    default:
        return {};
    }
}

QVariant MainMenuModel::sectionData(const MainMenuItem &item, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return item.title();
    case Qt::FontRole:
        return m_sectionFont;
    case Qt::DecorationRole:
        if (categoryWords.contains(item.subtype()))
            return kindImage(item.type());
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags MainMenuModel::flags(const QModelIndex &index) const
{
    const MainMenuItem *item = itemAt(index);
    if (!item)
        return Qt::NoItemFlags;
    if (!item->parent())
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
