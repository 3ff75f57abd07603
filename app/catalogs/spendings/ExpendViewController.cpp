#include "ExpendViewController.h"

#include "ExpendEditor.h"
#include "ExpendTypeEditor.h"
#include "ExpendView.h"

#include <CatalogOutline.h>
#include <Connector.h>
#include <Constants.h>
#include <NotificationCenter.h>
#include <TaggedPopUpButton.h>

#include <QPushButton>

ExpendViewController::ExpendViewController(ExpendView *view, QObject *parent)
    : CatalogController(parent), m_view(view), m_expendEditor(new ExpendEditor(view)),
      m_typeEditor(new ExpendTypeEditor(view))
{
    if (m_view)
        m_view->setController(this);
    connect(m_expendEditor, &CatalogEditor::okPressed, this, &ExpendViewController::writeExpend);
    connect(m_typeEditor, &CatalogEditor::okPressed, this, &ExpendViewController::writeType);
    connect(m_expendEditor->addTypeButton(), &QPushButton::clicked, this,
            [this] { addExpendTypeFromPopover(m_expendEditor->addTypeButton()); });
    fillEditors();
}

ExpendViewController::~ExpendViewController() = default;

void ExpendViewController::prepareExpends()
{
    QList<qint64> expanded;
    if (m_view)
        expanded = m_view->outlineView()->expandedGroupIds(ExpendTree::isType);
    std::vector<std::unique_ptr<ExpendModel>> previous = m_tree.load(connector());
    if (m_view) {
        m_view->reloadTree();
        m_view->outlineView()->expandGroups(expanded, ExpendTree::isType);
    }
    // The views let go of the old records above; only now may they go.
    previous.clear();
    fillEditors();
}

void ExpendViewController::fillEditors()
{
    m_expendEditor->setTypes(m_tree.types());
    m_typeEditor->setParents(m_tree.types());
}

ExpendModel *ExpendViewController::getItemWithIdentifier(const QString &identifier) const
{
    return m_tree.itemWithIdentifier(identifier);
}

bool ExpendViewController::updateExpend(ExpendModel *node, const QStringList &fields)
{
    if (!node)
        return false;
    return updateRecord(*node, fields, QString(), [this] { prepareExpends(); });
}

bool ExpendViewController::storeMove(ExpendModel *node, const ExpendModel *target)
{
    if (!node)
        return false;
    // Dropped on an item, the node goes to the top level: only a type is a parent to check.
    return updateRecord(*node, {QStringLiteral("parentID")}, QString(), [this] { prepareExpends(); },
                        {qobject_cast<const ExpendType *>(target),
                         tr("The spending type has been deleted in another window or program.")});
}

void ExpendViewController::addExpend(QWidget *anchor)
{
    m_expendEditor->openFor(std::make_unique<Expend>(), tr("Add New Spending"), anchor);
}

void ExpendViewController::addExpendType(QWidget *anchor)
{
    m_typeEditor->openFor(std::make_unique<ExpendType>(), tr("Add New Spending Type"), anchor);
}

void ExpendViewController::addExpendTypeFromPopover(QWidget *anchor)
{
    m_typeEditor->openNested(std::make_unique<ExpendType>(), tr("Add New Spending Type"), anchor,
                             m_expendEditor->typeSelect());
}

void ExpendViewController::editExpend(ExpendModel *node, const QRect &rowRect)
{
    if (!node || !m_view)
        return;
    QWidget *viewport = m_view->outlineView()->viewport();
    // The editor works on a fresh read of the stored record, never on the tree's own.
    if (auto *type = qobject_cast<ExpendType *>(node)) {
        m_typeEditor->openStored(connector(), *type, type->getChildrenIDs() << type->id(),
                                 tr("Edit Expend Type"), viewport, rowRect);
        return;
    }
    std::unique_ptr<Expend> stored = connector().get<Expend>(node->id());
    if (stored)
        m_expendEditor->openForRow(std::move(stored), tr("Edit Expend"), viewport, rowRect);
}

CatalogController::Write ExpendViewController::catalogWrite()
{
    Write write = Write::reloading([this] { prepareExpends(); },
                                   [this] { notificationCenter().post(ExpendChangedNotification); });
    // The pop-up offers no place below the type itself; a parent that would close a cycle is
    // refused all the same.
    write.beforeWrite = [this](QObject &written) {
        const auto &edited = static_cast<const ExpendModel &>(written);
        return m_tree.canHaveParent(edited, edited.parentID());
    };
    return write;
}

void ExpendViewController::writeExpend(QObject *record)
{
    auto *node = qobject_cast<ExpendModel *>(record);
    if (!node)
        return;
    writeFromEditor(*m_expendEditor, catalogWrite());
}

void ExpendViewController::writeType(QObject *record)
{
    if (qobject_cast<ExpendModel *>(record))
        writeFromEditor(*m_typeEditor, catalogWrite());
}
