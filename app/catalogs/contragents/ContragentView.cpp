#include "ContragentView.h"

#include "ContragentTree.h"
#include "ContragentViewController.h"

#include <CatalogAddButton.h>
#include <CatalogOutline.h>
#include <CatalogTree.h>
#include <Contragent.h>
#include <Formatting.h>
#include <NameOrder.h>
#include <RecordTreeItemModel.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <cstdio>

namespace {

const QColor positiveBalance = QColor::fromRgbF(0.121f, 0.212f, 0.607f, 1.0f);

QVariant balanceColour(const QObject &record)
{
    const auto *contragent = qobject_cast<const Contragent *>(&record);
    if (!contragent)
        return {};
    if (contragent->balance() < 0)
        return QColor(Qt::red);
    return contragent->balance() > 0 ? positiveBalance : QColor(Qt::black);
}

QList<RecordColumn> columns(const std::function<bool(QObject &, bool)> &storeHidden)
{
    RecordColumn balance = RecordColumn::plain(QStringLiteral("balance"), ContragentView::tr("Balance"));
    balance.text = [](const QObject &record, const QVariant &) {
        const auto *contragent = qobject_cast<const Contragent *>(&record);
        return contragent ? Formatting::amountText(contragent->innerBalance()) : QString();
    };
    balance.foreground = balanceColour;
    balance.alignment = Qt::AlignRight | Qt::AlignVCenter;
    RecordColumn hidden = RecordColumn::checkBox(QStringLiteral("hidden"), ContragentView::tr("Hidden"));
    hidden.setValue = [storeHidden](QObject &record, const QVariant &value) {
        return storeHidden(record, value.toInt() == 1);
    };
    return {RecordColumn::plain(QStringLiteral("name"), ContragentView::tr("Name")),
            RecordColumn::plain(QStringLiteral("managerName"), ContragentView::tr("Employee")), balance,
            hidden};
}

void sortNodes(QList<ContragentModel *> &nodes, const QString &identifier, Qt::SortOrder order)
{
    if (identifier == QLatin1String("name")) {
        NameOrder::stableSortByName(nodes, [](ContragentModel *node) { return node->name(); });
        if (order == Qt::DescendingOrder)
            std::reverse(nodes.begin(), nodes.end());
        return;
    }
    std::stable_sort(nodes.begin(), nodes.end(), [order](ContragentModel *a, ContragentModel *b) {
        return order == Qt::AscendingOrder ? a->balance() < b->balance() : a->balance() > b->balance();
    });
}

// Sorts the children of every node below `nodes` by name; each node once.
void sortChildren(const QList<ContragentModel *> &nodes, Qt::SortOrder order, QSet<ContragentModel *> &seen)
{
    for (ContragentModel *node : nodes) {
        if (seen.contains(node))
            continue;
        seen.insert(node);
        QList<ContragentModel *> children = node->children();
        sortNodes(children, QStringLiteral("name"), order);
        node->setChildren(children);
        sortChildren(children, order, seen);
    }
}

} // namespace

ContragentView::ContragentView(QWidget *parent)
    : CatalogPage(parent),
      m_model(new RecordTreeItemModel(columns([this](QObject &record, bool hidden) {
                                          return storeHidden(static_cast<ContragentModel &>(record), hidden);
                                      }),
                                      ContragentTree::childrenOf, this)),
      m_addButton(CatalogAddButton::compact(tr("Add New Counterparty"), this))
{
    setName(tr("Counterparties Catalog"));
    setTip(tr("Counterparties Catalog"));
    setTitleColor(QColor::fromRgbF(0.196f, 0.396f, 0.282f, 1.0f));
    m_model->setGroupRowTest([](const QObject &record) {
        return ContragentTree::isGroup(record) || !ContragentTree::childrenOf(record).isEmpty();
    });
    m_model->setSortHandler(
        [this](const QString &identifier, Qt::SortOrder order) { sortBy(identifier, order); });
    m_model->setDropHandlers(
        [this](const QString &text, QObject *target) {
            return canDrop(text, qobject_cast<ContragentModel *>(target));
        },
        [this](const QString &text, QObject *target) {
            drop(text, qobject_cast<ContragentModel *>(target));
        });
    CatalogOutline *outline = outlineView();
    outline->setTreeModel(m_model);
    outline->setSortableColumns({QStringLiteral("name"), QStringLiteral("balance")});
    outline->enableDragAndDrop();
    outline->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    outline->header()->setSectionResizeMode(1, QHeaderView::Interactive);
    outline->header()->setSectionResizeMode(2, QHeaderView::Interactive);
    outline->header()->setSectionResizeMode(3, QHeaderView::Fixed);
    outline->setColumnWidth(1, 200);
    outline->setColumnWidth(2, 140);
    outline->setColumnWidth(3, 60);
    m_addButton->addChoice(tr("Add New Counterparty"), m_controller,
                           &ContragentViewController::addContragent);
    m_addButton->addChoice(tr("Add New Counterparties Group"), m_controller,
                           &ContragentViewController::addContragentGroup);
    buttonBar()->insertWidget(0, m_addButton);
    routeEdit(m_controller, &ContragentViewController::editContragent);
}

void ContragentView::setController(ContragentViewController *controller)
{
    m_controller = controller;
}

void ContragentView::setContragents(const QList<ContragentModel *> &roots)
{
    m_contragents = roots;
    m_model->setRoots(ContragentTree::objects(m_contragents));
}

bool ContragentView::storeHidden(ContragentModel &node, bool hidden)
{
    if (!m_controller)
        return false;
    node.setIsHidden(hidden);
    const QPointer<ContragentModel> guard(&node);
    const bool stored = m_controller->updateContragent(&node, {QStringLiteral("isHidden")});
    // A refused write has reloaded the catalog from storage already; otherwise put it back.
    if (!stored && guard)
        node.setIsHidden(!hidden);
    return stored;
}

void ContragentView::sortBy(const QString &identifier, Qt::SortOrder order)
{
    if (identifier == QLatin1String("name") || identifier == QLatin1String("balance")) {
        sortNodes(m_contragents, identifier, order);
        QSet<ContragentModel *> seen;
        if (identifier == QLatin1String("name")) {
            sortChildren(m_contragents, order, seen);
        } else {
            for (ContragentModel *node : std::as_const(m_contragents)) {
                QList<ContragentModel *> children = node->children();
                sortNodes(children, identifier, order);
                node->setChildren(children);
                seen.insert(node);
                sortChildren(children, order, seen);
            }
        }
    }
    m_model->refresh(ContragentTree::objects(m_contragents));
}

bool ContragentView::canDrop(const QString &identifier, ContragentModel *target) const
{
    // Text that names no node is refused everywhere, the top level included.
    const ContragentModel *dragged = m_controller ? m_controller->getItemWithIdentifier(identifier) : nullptr;
    return CatalogTree::canMove(dragged, static_cast<const ContragentModel *>(target),
                                [](const ContragentModel &node) { return ContragentTree::isGroup(node); });
}

void ContragentView::drop(const QString &identifier, ContragentModel *target)
{
    ContragentModel *dragged = m_controller->getItemWithIdentifier(identifier);
    if (ContragentModel *parent = dragged->parentNode())
        parent->removeChild(dragged);
    else
        m_contragents.removeOne(dragged);
    if (!target) {
        if (!m_contragents.contains(dragged))
            m_contragents.append(dragged);
    } else {
        target->setChild(dragged);
    }
    m_model->refresh(ContragentTree::objects(m_contragents));
    if (!m_controller->storeMove(dragged, target)) {
        std::fputs("Can't update data\n", stdout);
        std::fflush(stdout);
    }
}

QStringList ContragentView::exportCells(const QObject &record) const
{
    const auto &node = static_cast<const ContragentModel &>(record);
    const auto *contragent = qobject_cast<const Contragent *>(&record);
    return {node.valueForIdentifier(QStringLiteral("name")).toString(),
            contragent ? contragent->managerName() : QString(),
            contragent ? Formatting::amountText(contragent->innerBalance()) : QString(),
            node.isHidden() ? QStringLiteral("yes") : QStringLiteral("no")};
}
