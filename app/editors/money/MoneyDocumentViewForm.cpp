// The money form's widgets, built in code: one row per party, the sums and the comment.
#include "MoneyDocumentView.h"

#include <DateField.h>
#include <DateFieldFit.h>
#include <NumberField.h>
#include <TaggedPopUpButton.h>

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel *balanceField(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setMinimumWidth(110);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit *nameField(const QString &name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setMinimumWidth(260);
    return field;
}

TaggedPopUpButton *popUp(const QString &name, QWidget *parent)
{
    auto *button = new TaggedPopUpButton(parent);
    button->setObjectName(name);
    button->setMinimumWidth(260);
    button->setIconSize(QSize(20, 14));
    return button;
}

NumberField *numberField(const QString &name, NumberField::Style style, QWidget *parent)
{
    auto *field = new NumberField(style, parent);
    field->setObjectName(name);
    field->setFixedWidth(160);
    return field;
}

} // namespace

void MoneyDocumentView::buildForm()
{
    m_date = new DateField(this);
    m_date->setObjectName(QStringLiteral("date"));
    m_date->setCalendarPopup(true);
    DateFieldFit::widen(*m_date);
    m_dateLabel = caption(tr("Date:"), this);
    m_accountFromSelect = popUp(QStringLiteral("accountFromSelect"), this);
    m_accountToSelect = popUp(QStringLiteral("accountToSelect"), this);
    m_employeeSelect = popUp(QStringLiteral("employeeSelect"), this);
    m_accountFromLabel = caption(tr("From account:"), this);
    m_accountToLabel = caption(tr("To account:"), this);
    m_employeeLabel = caption(tr("Employee:"), this);
    m_contragent = nameField(QStringLiteral("contragent"), this);
    m_contragentLabel = caption(tr("Counterparty:"), this);
    m_selectContragent = new QPushButton(tr("Select..."), this);
    m_clearContragent = new QPushButton(tr("Clear"), this);
    m_expend = nameField(QStringLiteral("expend"), this);
    m_expendLabel = caption(tr("Spending:"), this);
    m_selectExpend = new QPushButton(tr("Select..."), this);
    m_clearExpend = new QPushButton(tr("Clear"), this);
    m_constant = new QRadioButton(tr("Constant"), this);
    m_variable = new QRadioButton(tr("Variable"), this);
    m_variable->setObjectName(QStringLiteral("variableCheck"));
    auto *variableGroup = new QButtonGroup(this);
    variableGroup->addButton(m_constant);
    variableGroup->addButton(m_variable);
    m_docSum = numberField(QStringLiteral("accountFromSum"), NumberField::Style::Amount, this);
    m_docSumLabel = caption(tr("Sum:"), this);
    m_currencyRate = numberField(QStringLiteral("currencyRate"), NumberField::Style::Rate, this);
    m_docSumTo = numberField(QStringLiteral("accountToSum"), NumberField::Style::Amount, this);
    m_comment = new QLineEdit(this);
    m_comment->setObjectName(QStringLiteral("comment"));
    m_comment->setMinimumWidth(420);
    m_accountFromBalance = balanceField(QStringLiteral("accountFromBalance"), this);
    m_accountToBalance = balanceField(QStringLiteral("accountToBalance"), this);
    m_contragentBalance = balanceField(QStringLiteral("contragentBalance"), this);
    m_employeeBalance = balanceField(QStringLiteral("employeeBalance"), this);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(2, 1);
    FormRow dateRow, sumRow, commentRow;
    addRow(grid, dateRow, m_dateLabel, {m_date});
    addRow(grid, m_accountFromRow, m_accountFromLabel, {m_accountFromSelect}, m_accountFromBalance);
    addRow(grid, m_accountToRow, m_accountToLabel, {m_accountToSelect}, m_accountToBalance);
    addRow(grid, m_contragentRow, m_contragentLabel, {m_contragent, m_selectContragent, m_clearContragent},
           m_contragentBalance);
    addRow(grid, m_employeeRow, m_employeeLabel, {m_employeeSelect}, m_employeeBalance);
    addRow(grid, m_expendRow, m_expendLabel,
           {m_expend, m_selectExpend, m_clearExpend, m_constant, m_variable});
    addRow(grid, sumRow, m_docSumLabel, {m_docSum});
    addRow(grid, m_rateRow, caption(tr("Rate:"), this), {m_currencyRate});
    addRow(grid, m_docSumToRow, caption(tr("Converted sum:"), this), {m_docSumTo});
    addRow(grid, commentRow, caption(tr("Comment:"), this), {m_comment});
    formLayout()->addLayout(grid);
}

void MoneyDocumentView::addRow(QGridLayout *grid, FormRow &row, QLabel *label,
                               const QList<QWidget *> &widgets, QLabel *balance)
{
    addFormRow(grid, label, widgets, balance);
    row.widgets = widgets;
    row.widgets.append(label);
    if (balance)
        row.widgets.append(balance);
}
