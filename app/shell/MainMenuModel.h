#pragma once

#include "MainMenuItem.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QHash>
#include <QIcon>

#include <memory>
#include <vector>

// The section outline as a Qt item model over the heads and their sections: heads show their
// title in upper case at 15 points, sections their title at 12 points with their kind's image
// when their head is one of the six categories.
class MainMenuModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit MainMenuModel(QObject *parent = nullptr);

    // Replaces the whole tree.
    void setSourceListItems(std::vector<std::unique_ptr<MainMenuItem>> items);
    const std::vector<std::unique_ptr<MainMenuItem>> &sourceListItems() const { return m_items; }
    MainMenuItem *itemAt(const QModelIndex &index) const;
    QModelIndex indexOf(const MainMenuItem *item) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    int rowOf(const MainMenuItem &item) const;
    QVariant headerData(const MainMenuItem &item, int role) const;
    QVariant sectionData(const MainMenuItem &item, int role) const;
    QIcon kindImage(DocType kind) const;

    std::vector<std::unique_ptr<MainMenuItem>> m_items;
    // Asked for on every paint of every row: made once, so an image is read from its file once.
    QFont m_headerFont;
    QFont m_sectionFont;
    mutable QHash<qint64, QIcon> m_kindImages;
};
