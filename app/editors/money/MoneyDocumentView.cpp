#include "MoneyDocumentView.h"

#include "MoneyExchange.h"

#include <Bundle.h>
#include <CurrencyStruct.h>
#include <DateField.h>
#include <MoneyDocument.h>
#include <NumberField.h>
#include <RecordColors.h>
#include <RecordCopy.h>
#include <TaggedPopUpButton.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using MoneyKindRules::Field;

namespace {

const QString accountFromIdentifier = QStringLiteral("accountFromSelect");

// The record of the list whose id is `id`, or nullptr.
template <class T> const T *withID(const std::vector<std::unique_ptr<T>> &records, qint64 id)
{
    for (const std::unique_ptr<T> &record : records) {
        if (record->id() == id)
            return record.get();
    }
    return nullptr;
}

QIcon flagOf(const Account &account)
{
    return QIcon(
        Bundle::pathForResource(CurrencyStruct::typeFromInt(account.currencyID()).image(), QString()));
}

// The entry of the record the document holds under `id`: its name when the record is there.
template <class T> TaggedPopUpButton::Entry heldEntry(const T *record, qint64 id)
{
    return {record && record->id() == id ? record->name() : QString(), id, false};
}

} // namespace

MoneyDocumentView::MoneyDocumentView(QWidget *parent) : DocumentEditorView(parent)
{
    buildForm();
    connectActions();
}

MoneyDocumentView::~MoneyDocumentView() = default;

MoneyDocument *MoneyDocumentView::document() const
{
    return qobject_cast<MoneyDocument *>(editedDocument());
}

void MoneyDocumentView::connectActions()
{
    for (TaggedPopUpButton *popUp : {m_accountFromSelect, m_accountToSelect, m_employeeSelect})
        connect(popUp, &QComboBox::activated, this, [this, popUp] { checkControlls(popUp); });
    connect(m_docSum, &NumberField::editEnded, this, [this] {
        docSumChanged(m_docSum);
        controlTextDidEndEditing(m_docSum);
    });
    // Confirm and the marks follow the typing, so the first click on Confirm after a sum counts.
    connect(m_docSum, &QLineEdit::textEdited, this, [this] { checkControlls(m_docSum); });
    for (NumberField *field : {m_docSumTo, m_currencyRate}) {
        connect(field, &NumberField::editEnded, this, [this, field] {
            controlTextDidEndEditing(field);
            documentEdited();
        });
    }
    connect(m_comment, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (MoneyDocument *doc = document())
            doc->setComment(text);
        documentEdited();
    });
    connect(m_date, &DateField::dateTimeChanged, this, [this](const QDateTime &date) {
        if (MoneyDocument *doc = document())
            doc->setInnerDate(date);
        documentEdited();
    });
    for (QRadioButton *button : {m_variable, m_constant}) {
        connect(button, &QRadioButton::clicked, this, [this, button] {
            if (MoneyDocument *doc = document())
                doc->setVariable(button == m_variable);
            documentEdited();
        });
    }
}

// Every edit of a draft can be saved, not only those the required-field check follows.
void MoneyDocumentView::documentEdited()
{
    const MoneyDocument *doc = document();
    if (doc && !doc->confirmed())
        saveButton()->setEnabled(true);
}

void MoneyDocumentView::applyKindRules()
{
    const MoneyDocument *doc = document();
    if (!doc)
        return;
    const qint64 kind = doc->docTypeID();
    const std::pair<FormRow *, bool> rows[] = {
        {&m_accountFromRow, MoneyKindRules::accountFromEnabled(kind)},
        {&m_accountToRow, MoneyKindRules::accountToEnabled(kind)},
        {&m_contragentRow, MoneyKindRules::contragentEnabled(kind)},
        {&m_employeeRow, MoneyKindRules::employeeEnabled(kind)},
        {&m_expendRow, MoneyKindRules::expendEnabled(kind)},
        {&m_rateRow, MoneyKindRules::sumToEnabled(kind)},
        {&m_docSumToRow, MoneyKindRules::sumToEnabled(kind)},
    };
    for (const auto &[row, shown] : rows) {
        for (QWidget *widget : row->widgets)
            widget->setVisible(shown);
    }
}

void MoneyDocumentView::checkControlls(QObject *sender)
{
    MoneyDocument *doc = document();
    if (!doc)
        return;
    if (auto *popUp = qobject_cast<TaggedPopUpButton *>(sender)) {
        if (popUp->objectName() == accountFromIdentifier ||
            popUp->objectName() == QLatin1String("accountToSelect")) {
            setAccountFromID(popUp->objectName() == accountFromIdentifier);
            if (doc->docType() == DocType::InnerTransaction)
                calculateExchange();
        } else {
            setEmployeeFromID();
        }
    }
    if (doc->confirmed())
        return;
    saveButton()->setEnabled(true);
    deleteButton()->setEnabled(doc->id() != 0);
    const QList<Field> fields = MoneyKindRules::requiredFields(doc->docTypeID());
    if (fields.isEmpty())
        return;
    bool filled = true;
    for (const Field field : fields) {
        if (!checkField(field)) {
            filled = false;
            break;
        }
    }
    if (filled && doc->docType() == DocType::InnerTransaction)
        filled = transferAccountsDiffer();
    confirmButton()->setEnabled(filled);
}

bool MoneyDocumentView::checkField(Field field)
{
    switch (field) {
    case Field::AccountFrom:
        return checkPopUp(m_accountFromSelect, m_accountFromLabel);
    case Field::AccountTo:
        return checkPopUp(m_accountToSelect, m_accountToLabel);
    case Field::Employee:
        return checkPopUp(m_employeeSelect, m_employeeLabel);
    case Field::Contragent:
        return checkTextField(m_contragent, m_contragentLabel);
    case Field::Expend:
        return checkTextField(m_expend, m_expendLabel);
    case Field::Sum:
        return checkSumField(m_docSum, m_docSumLabel);
    }
    return false;
}

// A transfer needs two different accounts: money moved onto the account it left would count
// twice in the balances.
bool MoneyDocumentView::transferAccountsDiffer()
{
    if (m_accountFromSelect->selectedTag() != m_accountToSelect->selectedTag())
        return true;
    colourText(m_accountFromLabel, RecordColors::alertRed());
    colourText(m_accountToLabel, RecordColors::alertRed());
    return false;
}

void MoneyDocumentView::docSumChanged(QObject *sender)
{
    checkControlls(sender);
    if (MoneyDocument *doc = document())
        doc->setDocSum(m_docSum->value());
}

void MoneyDocumentView::prepareEmployeeSelect()
{
    m_employees.insert(m_employees.begin(), std::make_unique<Manager>());
    QList<TaggedPopUpButton::Entry> entries;
    for (const std::unique_ptr<Manager> &employee : m_employees)
        entries.append({employee->name(), employee->id(), true});
    m_employeeSelect->setEntries(entries);
    if (const MoneyDocument *doc = document())
        selectHeld(m_employeeSelect, heldEntry(doc->employee(), doc->employeeID()));
}

void MoneyDocumentView::prepareAccountSelects()
{
    m_accounts.insert(m_accounts.begin(), std::make_unique<Account>());
    fillAccountSelect(m_accountFromSelect);
    fillAccountSelect(m_accountToSelect);
    selectHeldAccounts();
}

void MoneyDocumentView::selectHeldAccounts()
{
    const MoneyDocument *doc = document();
    if (!doc)
        return;
    selectHeld(m_accountFromSelect, heldEntry(doc->accountFrom(), doc->accountFromID()),
               doc->accountFrom() ? flagOf(*doc->accountFrom()) : QIcon());
    selectHeld(m_accountToSelect, heldEntry(doc->accountTo(), doc->accountToID()),
               doc->accountTo() ? flagOf(*doc->accountTo()) : QIcon());
}

void MoneyDocumentView::fillAccountSelect(TaggedPopUpButton *popUp)
{
    QList<TaggedPopUpButton::Entry> entries;
    for (const std::unique_ptr<Account> &account : m_accounts)
        entries.append({account->name(), account->id(), true});
    popUp->setEntries(entries);
    for (int i = 0; i < popUp->count(); ++i) {
        const Account &account = *m_accounts.at(static_cast<size_t>(i));
        if (account.id() != 0)
            popUp->setItemIcon(i, flagOf(account));
    }
}

// A record the document holds but the list does not offer (hidden since, another currency):
// a draft shows the blank entry and keeps the record until the user picks another; a confirmed
// document shows the record it was posted with, as an entry that cannot be picked.
void MoneyDocumentView::selectHeld(TaggedPopUpButton *popUp, const TaggedPopUpButton::Entry &held,
                                   const QIcon &icon)
{
    popUp->selectTag(held.tag);
    if (popUp->currentIndex() >= 0)
        return;
    const MoneyDocument *doc = document();
    if (doc && doc->confirmed() && held.tag != 0 && !held.title.isEmpty()) {
        popUp->addEntry(held.title, held.tag, held.enabled);
        popUp->setItemIcon(popUp->count() - 1, icon);
        popUp->selectTag(held.tag);
    } else if (popUp->count() > 0) {
        popUp->setCurrentIndex(0);
    }
}

void MoneyDocumentView::setDefaults()
{
    const MoneyDocument *doc = document();
    if (!doc)
        return;
    if (doc->id() != 0) {
        selectHeldAccounts();
        return;
    }
    if (const std::optional<bool> source = MoneyKindRules::defaultAccountIsSource(doc->docTypeID()))
        setDefaultAccount(*source);
}

void MoneyDocumentView::setDefaultAccount(bool source)
{
    MoneyDocument *doc = document();
    for (const std::unique_ptr<Account> &account : m_accounts) {
        if (!account->isDefault())
            continue;
        if (source) {
            doc->settAccountFrom(RecordCopy::copyOf(*account).release());
            m_accountFromSelect->selectTag(account->id());
        } else {
            doc->settAccountTo(RecordCopy::copyOf(*account).release());
            m_accountToSelect->selectTag(account->id());
        }
        return;
    }
}

void MoneyDocumentView::setAccountFromID(bool source)
{
    MoneyDocument *doc = document();
    const qint64 tag = (source ? m_accountFromSelect : m_accountToSelect)->selectedTag();
    const Account *account = withID(m_accounts, tag);
    if (!doc || !account)
        return;
    if (source)
        doc->settAccountFrom(RecordCopy::copyOf(*account).release());
    else
        doc->settAccountTo(RecordCopy::copyOf(*account).release());
}

void MoneyDocumentView::setEmployeeFromID()
{
    MoneyDocument *doc = document();
    const Manager *employee = withID(m_employees, m_employeeSelect->selectedTag());
    if (doc && employee)
        doc->settEmployee(RecordCopy::copyOf(*employee).release());
}

double MoneyDocumentView::getCurrencyRateFromID(qint64 currencyID) const
{
    const Currency *currency = withID(m_currencies, currencyID);
    return currency ? currency->rate() : 1.0;
}

void MoneyDocumentView::calculateExchange()
{
    MoneyDocument *doc = document();
    if (!doc || m_accountFromSelect->selectedTag() == 0 || m_accountToSelect->selectedTag() == 0)
        return;
    const std::optional<double> rate =
        MoneyExchange::proposedRate(getCurrencyRateFromID(doc->accountFrom()->currencyID()),
                                    getCurrencyRateFromID(doc->accountTo()->currencyID()));
    if (!rate)
        return;
    // The rate as the document keeps it (four places) is the one shown and used.
    doc->setExchangeRate(*rate);
    showRateAndConvert();
}

void MoneyDocumentView::showRateAndConvert()
{
    MoneyDocument *doc = document();
    m_currencyRate->setValue(doc->exchangeRate());
    if (const std::optional<Decimal> converted =
            MoneyExchange::convertedSum(m_docSum->value(), doc->innerExchangeRate(), doc->decimalHandler()))
        showConvertedSum(converted->toDouble());
}

void MoneyDocumentView::controlTextDidEndEditing(QObject *field)
{
    MoneyDocument *doc = document();
    if (!doc)
        return;
    if (field == m_docSum) {
        if (m_docSum->text().isEmpty())
            m_docSum->setValue(0);
        if (doc->docType() != DocType::InnerTransaction || m_docSum->value() == 0)
            return;
        if (const std::optional<Decimal> converted = MoneyExchange::convertedSum(
                m_docSum->value(), doc->innerExchangeRate(), doc->decimalHandler()))
            showConvertedSum(converted->toDouble());
    } else if (field == m_docSumTo) {
        if (m_docSumTo->text().isEmpty())
            m_docSumTo->setValue(0);
        if (const std::optional<Decimal> rate =
                MoneyExchange::rateFromSums(m_docSum->value(), m_docSumTo->value(), doc->exchangeHandler())) {
            m_currencyRate->setValue(rate->toDouble());
            doc->setInnerExchangeRate(*rate);
        }
    } else if (field == m_currencyRate) {
        // A typed rate keeps its four places and converts the sum as a proposed one does.
        doc->setExchangeRate(m_currencyRate->value());
        showRateAndConvert();
    }
}

void MoneyDocumentView::showConvertedSum(double value)
{
    m_docSumTo->setValue(value);
}

void MoneyDocumentView::showDocument(bool withSums)
{
    const MoneyDocument *doc = document();
    if (!doc)
        return;
    {
        const QSignalBlocker blocker(m_date);
        m_date->setDateTime(doc->innerDate());
    }
    m_comment->setText(doc->comment());
    if (withSums) {
        m_docSum->setValue(doc->docSum());
        if (doc->docType() == DocType::InnerTransaction) {
            m_docSumTo->setValue(doc->convertedSum());
            m_currencyRate->setValue(doc->exchangeRate());
        }
    }
    showParties();
}

void MoneyDocumentView::showParties()
{
    const MoneyDocument *doc = document();
    if (!doc)
        return;
    showPickedName(m_contragent, doc->contragent() ? doc->contragent()->name() : QString());
    m_expend->setText(doc->expend() ? doc->expend()->name() : QString());
    m_variable->setChecked(doc->variable());
    m_constant->setChecked(!doc->variable());
}

void MoneyDocumentView::takePendingEdits()
{
    MoneyDocument *doc = document();
    if (!doc)
        return;
    doc->setComment(m_comment->text());
    m_docSum->takePendingEdit();
    m_currencyRate->takePendingEdit();
    m_docSumTo->takePendingEdit();
    // Stored with a draft too: a transfer saved, reopened and confirmed must move what was entered.
    if (doc->docType() == DocType::InnerTransaction)
        doc->setConvertedSum(m_docSumTo->value());
}

void MoneyDocumentView::setReadOnly(bool readOnly)
{
    DocumentEditorView::setReadOnly(readOnly);
    const QList<QLineEdit *> fields = {m_docSum, m_docSumTo, m_currencyRate, m_comment};
    for (QLineEdit *field : fields)
        field->setReadOnly(readOnly);
    // A locked field is greyed as the pop-ups and buttons beside it are, the name fields too.
    const QList<QWidget *> inputs = {m_date,         m_accountFromSelect, m_accountToSelect, m_employeeSelect,
                                     m_contragent,   m_selectContragent,  m_clearContragent, m_expend,
                                     m_selectExpend, m_clearExpend,       m_constant,        m_variable};
    for (QWidget *input : inputs + QList<QWidget *>(fields.begin(), fields.end()))
        input->setEnabled(!readOnly);
}
