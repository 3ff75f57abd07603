#pragma once

#include "MainMenuItem.h"

#include <DocType.h>

#include <QObject>
#include <QPointer>
#include <QTreeView>

#include <optional>

class BaseView;
class MainMenuModel;
class MainViewController;
class QModelIndex;

// Builds the section outline from the project's Menu table (heads are the rows with parent 0,
// row ids are DocType raw values) and turns a click on a section into its opening.
class MainMenuController : public QObject
{
    Q_OBJECT

public:
    explicit MainMenuController(QObject *parent = nullptr);
    ~MainMenuController() override;

    const std::vector<std::unique_ptr<MainMenuItem>> &sourceListItems() const;
    QTreeView *outlineView() const { return m_outlineView; }
    void setOutlineView(QTreeView *view);
    MainViewController *mainViewController() const;
    void setMainViewController(MainViewController *controller);
    MainMenuModel *model() const { return m_model; }

    void awakeFromNib();
    // Rebuilds the whole tree from the Menu table and reloads the outline.
    void prepareMainMenu();
    void expandAll(QObject *sender = nullptr);
    void collapseAll(QObject *sender = nullptr);
    // The outline's click on a row.
    void menuItemClicked(const QModelIndex &clicked);
    void openMenuItemOfType(DocType kind);
    void selectMenuItemForDocType(DocType kind);
    // The page brought forward, however it was opened: its section's row becomes the outline's
    // only selected row (its head expanded); a page of no section leaves none selected.
    void followPage(const BaseView *page);
    MainMenuItem *expandHeaderOfType(DocType headerKind);
    static std::optional<DocType> headerTypeForDocType(DocType kind);

private:
    // The row of the section of this kind under any head; invalid when there is none.
    QModelIndex sectionRow(DocType kind) const;

    QPointer<QTreeView> m_outlineView;
    QPointer<MainViewController> m_mainViewController;
    MainMenuModel *m_model;
};
