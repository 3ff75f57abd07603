#include "AccountTypeViewController.h"

#include "AccountTypeEditor.h"
#include "AccountTypeView.h"

#include <CatalogOutline.h>
#include <Connector.h>
#include <Constants.h>
#include <NameOrder.h>
#include <NotificationCenter.h>

#include <algorithm>

AccountTypeViewController::AccountTypeViewController(AccountTypeView *view, QObject *parent)
    : CatalogController(parent), m_view(view), m_editor(new AccountTypeEditor(view))
{
    if (m_view)
        m_view->setController(this);
    connect(m_editor, &CatalogEditor::okPressed, this, &AccountTypeViewController::writeAccountType);
    connect(m_editor, &CatalogEditor::cancelled, this,
            [this] { notificationCenter().post(AccountTypeAddCanceledNotification, this); });
}

AccountTypeViewController::~AccountTypeViewController() = default;

void AccountTypeViewController::prepareAccountTypes()
{
    std::vector<std::unique_ptr<AccountType>> previous = std::move(m_types);
    m_types = connector().freeSQL<AccountType>();
    m_list.clear();
    for (const auto &type : m_types)
        m_list.append(type.get());
    sortAccountTypes(QStringLiteral("name"), true);
    if (m_view)
        m_view->reloadData();
}

void AccountTypeViewController::sortAccountTypes(const QString &key, bool ascending)
{
    const bool byDescription = key == QLatin1String("description");
    NameOrder::stableSortByName(m_list, [byDescription](AccountType *type) {
        return byDescription ? type->descriptionString() : type->name();
    });
    if (!ascending)
        std::reverse(m_list.begin(), m_list.end());
}

void AccountTypeViewController::addAccountType(QWidget *anchor)
{
    m_editor->openFor(std::make_unique<AccountType>(), tr("Add Account Type"), anchor);
}

void AccountTypeViewController::editAccountType(AccountType *type, const QRect &rowRect)
{
    if (!type || !m_view)
        return;
    // The editor works on a fresh read of the stored type, never on the page's own.
    if (std::unique_ptr<AccountType> stored = connector().get<AccountType>(type->id()))
        m_editor->openForRow(std::move(stored), tr("Edit Account Type"), m_view->outlineView()->viewport(),
                             rowRect);
}

bool AccountTypeViewController::updateAccountType(AccountType *type)
{
    return type && updateRecord(*type, AccountTypeChangedNotification, [this] { prepareAccountTypes(); });
}

void AccountTypeViewController::writeAccountType(QObject *record)
{
    if (!record)
        return;
    Write write;
    write.stored = [this](QObject &written, bool inserted) {
        prepareAccountTypes();
        QVariantMap details;
        if (inserted)
            details = {{QStringLiteral("name"), written.property("name")},
                       {QStringLiteral("id"), written.property("id")}};
        notificationCenter().post(AccountTypeChangedNotification, nullptr, details);
    };
    write.reloadAfterRollback = [this] { prepareAccountTypes(); };
    writeRecord(*record, write);
    m_editor->close();
}
