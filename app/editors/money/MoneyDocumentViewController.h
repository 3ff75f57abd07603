#pragma once

#include "PartyTrees.h"

#include <DocumentEditorController.h>
#include <Subscription.h>

#include <vector>

class Contragent;
class Expend;
class MoneyDocument;
class MoneyDocumentView;

// The controller of one money document editor: it loads the form's choice lists for the
// document's kind, keeps them current when a catalog changes, takes the counterparty and
// spending picks into the document and refreshes the balances after a posting.
class MoneyDocumentViewController : public DocumentEditorController
{
    Q_OBJECT
    Q_PROPERTY(bool accountFromEnabled READ accountFromEnabled)
    Q_PROPERTY(bool accountToEnabled READ accountToEnabled)
    Q_PROPERTY(bool contragentEnabled READ contragentEnabled)
    Q_PROPERTY(bool employeeEnabled READ employeeEnabled)
    Q_PROPERTY(bool expendEnabled READ expendEnabled)
    Q_PROPERTY(bool sumToEnabled READ sumToEnabled)

public:
    explicit MoneyDocumentViewController(std::unique_ptr<DocumentModel> document, QObject *parent = nullptr);
    ~MoneyDocumentViewController() override;

    MoneyDocument *moneyDocument() const;
    MoneyDocumentView *view() const;

    bool accountFromEnabled() const;
    bool accountToEnabled() const;
    bool contragentEnabled() const;
    bool employeeEnabled() const;
    bool expendEnabled() const;
    bool sumToEnabled() const;

    void instantiateMainView() override;
    void prepareData() override;
    void confirmDoc() override;

    void prepareCurrencies();
    void prepareAccounts();
    void prepareEmployees();
    void prepareContragents();
    void prepareExpends();

    // The pickers' trees as last loaded.
    const LoadedTree<ContragentModel> &contragents() const { return m_contragents; }
    const LoadedTree<ExpendModel> &expends() const { return m_expends; }

    void selectContragent(QWidget *sender);
    void clearContragent(QObject *sender);
    // The counterparty picker's single pick.
    void setNewContragent(const Contragent &contragent);
    void selectExpend(QWidget *sender);
    void clearExpend(QObject *sender);
    // The spending picker's single pick.
    void setNewExpend(const Expend &expend);

    double docSumTo() const override;

protected:
    QString changedNotification() const override;
    void takePendingEdits() override;
    void refreshParties() override;

private:
    void observeCatalogs();
    qint64 kind() const;

    LoadedTree<ContragentModel> m_contragents;
    LoadedTree<ExpendModel> m_expends;
    std::vector<Subscription> m_catalogChanges;
};
