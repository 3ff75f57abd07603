#pragma once

#include <Account.h>
#include <Currency.h>
#include <DocumentEditorView.h>
#include <Manager.h>
#include <TaggedPopUpButton.h>

#include "MoneyKindRules.h"

#include <QIcon>

#include <memory>
#include <vector>

class MoneyDocument;
class NumberField;
class DateField;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The form of a money document: the accounts, the counterparty, employee or spending item,
// the sum and, for a transfer, the rate and the converted sum. It keeps the document current
// as the user edits, marks the required fields of the kind (blue filled, red missing) and
// enables Confirm only when all of them are filled.
class MoneyDocumentView : public DocumentEditorView
{
    Q_OBJECT

public:
    explicit MoneyDocumentView(QWidget *parent = nullptr);
    ~MoneyDocumentView() override;

    MoneyDocument *document() const;

    // The choice lists, replaced whole by the controller before each refill.
    void setAccounts(std::vector<std::unique_ptr<Account>> accounts) { m_accounts = std::move(accounts); }
    void setEmployees(std::vector<std::unique_ptr<Manager>> employees) { m_employees = std::move(employees); }
    void setCurrencies(std::vector<std::unique_ptr<Currency>> currencies)
    {
        m_currencies = std::move(currencies);
    }
    const std::vector<std::unique_ptr<Account>> &accounts() const { return m_accounts; }
    const std::vector<std::unique_ptr<Manager>> &employees() const { return m_employees; }
    const std::vector<std::unique_ptr<Currency>> &currencies() const { return m_currencies; }

    // Shows the rows the document's kind lets the user fill.
    void applyKindRules();

    // The pick of a pop-up into the document, then the buttons and required-field marks.
    void checkControlls(QObject *sender);
    void docSumChanged(QObject *sender);

    void prepareEmployeeSelect();
    void prepareAccountSelects();
    void setDefaults();
    void setDefaultAccount(bool source);

    void setAccountFromID(bool source);
    void setEmployeeFromID();
    double getCurrencyRateFromID(qint64 currencyID) const;
    void calculateExchange();
    void controlTextDidEndEditing(QObject *field);

    // The document's sums, date, comment and parties as the form shows them.
    void showDocument(bool withSums);
    void showParties();
    // The comment and a sum still being typed, taken into the document.
    void takePendingEdits();

    void setReadOnly(bool readOnly) override;

    TaggedPopUpButton *accountFromSelect() const { return m_accountFromSelect; }
    TaggedPopUpButton *accountToSelect() const { return m_accountToSelect; }
    TaggedPopUpButton *employeeSelect() const { return m_employeeSelect; }
    QLabel *accountFromLabel() const { return m_accountFromLabel; }
    QLabel *accountToLabel() const { return m_accountToLabel; }
    QLabel *employeeLabel() const { return m_employeeLabel; }
    NumberField *docSum() const { return m_docSum; }
    QLabel *docSumLabel() const { return m_docSumLabel; }
    NumberField *currencyRate() const { return m_currencyRate; }
    NumberField *docSumTo() const { return m_docSumTo; }
    QLineEdit *contragent() const { return m_contragent; }
    QLabel *contragentLabel() const { return m_contragentLabel; }
    QLineEdit *expend() const { return m_expend; }
    QLabel *expendLabel() const { return m_expendLabel; }
    QLineEdit *comment() const { return m_comment; }
    DateField *date() const { return m_date; }
    QPushButton *selectContragentButton() const { return m_selectContragent; }
    QPushButton *clearContragentButton() const { return m_clearContragent; }
    QPushButton *selectExpendButton() const { return m_selectExpend; }
    QPushButton *clearExpendButton() const { return m_clearExpend; }
    QRadioButton *variableCheck() const { return m_variable; }
    QLabel *accountFromBalance() const { return m_accountFromBalance; }
    QLabel *accountToBalance() const { return m_accountToBalance; }
    QLabel *contragentBalance() const { return m_contragentBalance; }
    QLabel *employeeBalance() const { return m_employeeBalance; }

private:
    struct FormRow
    {
        QList<QWidget *> widgets;
    };
    void buildForm();
    void addRow(QGridLayout *grid, FormRow &row, QLabel *label, const QList<QWidget *> &widgets,
                QLabel *balance = nullptr);
    void connectActions();
    void documentEdited();
    void fillAccountSelect(TaggedPopUpButton *popUp);
    void selectHeldAccounts();
    void selectHeld(TaggedPopUpButton *popUp, const TaggedPopUpButton::Entry &held, const QIcon &icon = {});
    bool checkField(MoneyKindRules::Field field);
    bool transferAccountsDiffer();
    void showConvertedSum(double value);
    // Shows the document's rate and the sum converted with it (rounded to the cent).
    void showRateAndConvert();

    std::vector<std::unique_ptr<Account>> m_accounts;
    std::vector<std::unique_ptr<Manager>> m_employees;
    std::vector<std::unique_ptr<Currency>> m_currencies;

    FormRow m_accountFromRow, m_accountToRow, m_contragentRow, m_employeeRow, m_expendRow, m_rateRow,
        m_docSumToRow;
    QLabel *m_dateLabel = nullptr;
    DateField *m_date = nullptr;
    TaggedPopUpButton *m_accountFromSelect = nullptr;
    TaggedPopUpButton *m_accountToSelect = nullptr;
    TaggedPopUpButton *m_employeeSelect = nullptr;
    QLabel *m_accountFromLabel = nullptr;
    QLabel *m_accountToLabel = nullptr;
    QLabel *m_employeeLabel = nullptr;
    NumberField *m_docSum = nullptr;
    QLabel *m_docSumLabel = nullptr;
    NumberField *m_currencyRate = nullptr;
    NumberField *m_docSumTo = nullptr;
    QLineEdit *m_contragent = nullptr;
    QLabel *m_contragentLabel = nullptr;
    QLineEdit *m_expend = nullptr;
    QLabel *m_expendLabel = nullptr;
    QLineEdit *m_comment = nullptr;
    QPushButton *m_selectContragent = nullptr;
    QPushButton *m_clearContragent = nullptr;
    QPushButton *m_selectExpend = nullptr;
    QPushButton *m_clearExpend = nullptr;
    QRadioButton *m_constant = nullptr;
    QRadioButton *m_variable = nullptr;
    QLabel *m_accountFromBalance = nullptr;
    QLabel *m_accountToBalance = nullptr;
    QLabel *m_contragentBalance = nullptr;
    QLabel *m_employeeBalance = nullptr;
};
