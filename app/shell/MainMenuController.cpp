#include "MainMenuController.h"

#include <KeyActivation.h>

#include "MainMenuModel.h"
#include "MainViewController.h"

#include <BaseView.h>
#include <Connector.h>
#include <Menu.h>

#include <QCoreApplication>
#include <QTreeView>

namespace {
using MenuRows = std::vector<std::unique_ptr<Menu>>;

// The rows under one head in stored order, out of the whole (small) table read once.
std::vector<const Menu *> rowsUnder(const MenuRows &rows, qint64 parentId)
{
    std::vector<const Menu *> under;
    for (const std::unique_ptr<Menu> &row : rows) {
        if (row && row->parentID() == parentId)
            under.push_back(row.get());
    }
    return under;
}

QString localised(const QString &name)
{
    return QCoreApplication::translate("MainMenu", name.toUtf8().constData());
}
} // namespace

MainMenuController::MainMenuController(QObject *parent) : QObject(parent), m_model(new MainMenuModel(this)) {}

MainMenuController::~MainMenuController() = default;

const std::vector<std::unique_ptr<MainMenuItem>> &MainMenuController::sourceListItems() const
{
    return m_model->sourceListItems();
}

MainViewController *MainMenuController::mainViewController() const
{
    return m_mainViewController;
}

void MainMenuController::setMainViewController(MainViewController *controller)
{
    m_mainViewController = controller;
}

void MainMenuController::setOutlineView(QTreeView *view)
{
    m_outlineView = view;
    m_outlineView->setModel(m_model);
}

void MainMenuController::awakeFromNib()
{
    connect(m_outlineView, &QTreeView::clicked, this, &MainMenuController::menuItemClicked);
    KeyActivation::install(m_outlineView, [this](const QModelIndex &index) { menuItemClicked(index); });
}

void MainMenuController::prepareMainMenu()
{
    const MenuRows rows = Connector::sharedInstance().freeSQL<Menu>(std::nullopt);
    std::vector<std::unique_ptr<MainMenuItem>> heads;
    for (const Menu *row : rowsUnder(rows, 0)) {
        const DocType kind = DocType::typeFromInt(row->id());
        const QString category = kind.sectionType();
        auto head = std::make_unique<MainMenuItem>(kind, localised(row->name()), QStringLiteral("header"),
                                                   std::optional<QString>());
        for (const Menu *section : rowsUnder(rows, row->id())) {
            std::optional<QString> subtype;
            if (!category.isEmpty())
                subtype = category;
            head->insertChildren(std::make_unique<MainMenuItem>(DocType::typeFromInt(section->id()),
                                                                localised(section->name()),
                                                                QStringLiteral("item"), subtype));
        }
        heads.push_back(std::move(head));
    }
    m_model->setSourceListItems(std::move(heads));
}

void MainMenuController::expandAll(QObject *)
{
    for (const auto &head : sourceListItems()) {
        if (head->hasChildren())
            m_outlineView->expand(m_model->indexOf(head.get()));
    }
}

void MainMenuController::collapseAll(QObject *)
{
    for (const auto &head : sourceListItems()) {
        if (head->hasChildren())
            m_outlineView->collapse(m_model->indexOf(head.get()));
    }
}

void MainMenuController::menuItemClicked(const QModelIndex &clicked)
{
    const MainMenuItem *item = m_model->itemAt(clicked);
    if (item && !item->parent() && m_outlineView)
        m_outlineView->clearSelection(); // heads are never selected
    if (item && item->identifier() == QLatin1String("item"))
        openMenuItemOfType(item->type());
}

void MainMenuController::openMenuItemOfType(DocType kind)
{
    if (m_mainViewController)
        m_mainViewController->showViewForDocType(kind);
}

std::optional<DocType> MainMenuController::headerTypeForDocType(DocType kind)
{
    const qint64 raw = kind.rawValue();
    if ((raw >= DocType::MoneyFromContragent && raw <= DocType::InnerTransaction) ||
        raw == DocType::MoneyJournal)
        return DocType::Money;
    if (raw >= DocType::BuyProduct && raw <= DocType::ProductJournal)
        return DocType::Products;
    if (raw >= DocType::BuyProperty && raw <= DocType::Property)
        return DocType::PropertyGroup;
    if (raw >= DocType::Balance && raw <= DocType::ManagerReport)
        return DocType::Reports;
    return std::nullopt;
}

MainMenuItem *MainMenuController::expandHeaderOfType(DocType headerKind)
{
    for (const auto &head : sourceListItems()) {
        if (head->type() == headerKind && head->hasChildren()) {
            m_outlineView->expand(m_model->indexOf(head.get()));
            return head.get();
        }
    }
    return nullptr;
}

void MainMenuController::followPage(const BaseView *page)
{
    if (!m_outlineView)
        return;
    const QModelIndex row = page ? sectionRow(page->section()) : QModelIndex();
    if (!row.isValid()) {
        m_outlineView->clearSelection();
        return;
    }
    m_outlineView->expand(row.parent());
    m_outlineView->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    m_outlineView->scrollTo(row);
}

QModelIndex MainMenuController::sectionRow(DocType kind) const
{
    if (kind == DocType::NilType)
        return {};
    for (const auto &head : sourceListItems()) {
        for (const auto &child : head->children()) {
            if (child->type() == kind)
                return m_model->indexOf(child.get());
        }
    }
    return {};
}

void MainMenuController::selectMenuItemForDocType(DocType kind)
{
    const std::optional<DocType> headerKind = headerTypeForDocType(kind);
    if (!headerKind)
        return;
    MainMenuItem *head = expandHeaderOfType(*headerKind);
    if (!head)
        return;
    for (const auto &child : head->children()) {
        if (child->type() == kind) {
            m_outlineView->selectionModel()->select(m_model->indexOf(child.get()),
                                                    QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
}
