#pragma once

#include <DocumentEditorController.h>
#include <ExpendSelectProtocol.h>

class ContragentSelectView;
class ExpendSelectView;
class MoneyDocument;
class MoneyDocumentView;

// The controller of one money document editor: it loads the form's choice lists for the
// document's kind, keeps them current when a catalog changes, takes the counterparty and
// spending picks into the document and refreshes the balances after a posting.
class MoneyDocumentViewController : public DocumentEditorController, public ExpendSelectProtocol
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
    void prepareExpends();

    // The pickers, each in its popover under the page; filled by prepareContragents and
    // prepareExpends.
    ContragentSelectView *contragentSelectView() const { return m_contragentSelectView; }
    ExpendSelectView *expendSelectView() const { return m_expendSelectView; }

    void selectExpend(QWidget *sender);
    void clearExpend(QObject *sender);
    // The spending picker's single pick (the document keeps a copy).
    void setNewExpend(Expend *expend) override;

    // The converted sum the document took from its field with the pending edits.
    Decimal docSumTo() const override;

protected:
    QString changedNotification() const override;
    // A sum or rate field holding a refused text: the document keeps its older value, which is
    // not what the user typed, so it is neither saved nor confirmed.
    QString refusedInput() const override;
    void takePendingEdits() override;
    void refreshParties() override;
    void contragentTaken() override;

private:
    void observeCatalogs();

    ContragentSelectView *m_contragentSelectView = nullptr;
    ExpendSelectView *m_expendSelectView = nullptr;
};
