// The fixed-asset form's widgets, built in code: one row per value, the basis and the comment.
#include "PropertyDocumentView.h"

#include <NumberField.h>
#include <TaggedPopUpButton.h>

#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

// Depreciation periods and deferments are whole numbers of months or days, never below 0.
constexpr int longestWholeNumber = 9999;

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit *textField(const QString &identifier, int minimumWidth, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(identifier);
    field->setMinimumWidth(minimumWidth);
    return field;
}

// An emptied field still ends its edit (a validator's "not yet" would hold the signal back), so
// that the form can put 0 in its place.
class WholeNumberValidator : public QIntValidator
{
public:
    using QIntValidator::QIntValidator;

    State validate(QString &input, int &position) const override
    {
        return input.isEmpty() ? Acceptable : QIntValidator::validate(input, position);
    }
};

QLineEdit *wholeNumberField(const QString &identifier, QWidget *parent)
{
    QLineEdit *field = textField(identifier, 0, parent);
    field->setValidator(new WholeNumberValidator(0, longestWholeNumber, field));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setFixedWidth(80);
    return field;
}

NumberField *amountField(const QString &identifier, QWidget *parent)
{
    auto *field = new NumberField(NumberField::Style::Amount, parent);
    field->setObjectName(identifier);
    field->setFixedWidth(160);
    return field;
}

} // namespace

void PropertyDocumentView::buildForm()
{
    m_contragentLabel = caption(tr("Counterparty:"), this);
    m_contragent = textField(QStringLiteral("contragent"), 300, this);
    m_contragent->setReadOnly(true);
    m_selectContragent = new QPushButton(tr("Select..."), this);
    m_clearContragent = new QPushButton(tr("Clear"), this);
    m_contragentBalance = new QLabel(this);
    m_contragentBalance->setObjectName(QStringLiteral("contragentBalance"));
    m_contragentBalance->setMinimumWidth(110);
    m_contragentBalance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_propertyLabel = caption(tr("Fixed asset:"), this);
    m_property = textField(QStringLiteral("property"), 300, this);
    m_selectProperty = new QPushButton(tr("Select..."), this);
    m_clearProperty = new QPushButton(tr("Clear"), this);
    m_description = textField(QStringLiteral("propertyDescription"), 420, this);
    m_docSumLabel = caption(tr("Sum:"), this);
    m_docSum = amountField(QStringLiteral("docSum"), this);
    m_currentCost = amountField(QStringLiteral("cost"), this);
    m_currentCost->setReadOnly(true);
    m_amortizationPeriod = wholeNumberField(QStringLiteral("depreciationPeriod"), this);
    m_deferment = wholeNumberField(QStringLiteral("deferment"), this);
    m_defermentSlider = new QSlider(Qt::Horizontal, this);
    m_defermentSlider->setObjectName(QStringLiteral("defermentSlider"));
    m_defermentSlider->setRange(0, 90);
    m_defermentSlider->setMinimumWidth(200);
    m_deleteBasisLabel = caption(tr("Basis:"), this);
    m_deleteBasisSelect = new TaggedPopUpButton(this);
    m_deleteBasisSelect->setObjectName(QStringLiteral("deleteBasisSelect"));
    m_deleteBasisSelect->setMinimumWidth(260);
    m_comment = textField(QStringLiteral("comment"), 420, this);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(2, 1);
    addFormRow(grid, m_contragentLabel, {m_contragent, m_selectContragent, m_clearContragent},
               m_contragentBalance);
    addFormRow(grid, m_propertyLabel, {m_property, m_selectProperty, m_clearProperty});
    addFormRow(grid, caption(tr("Description:"), this), {m_description});
    addFormRow(grid, m_docSumLabel, {m_docSum});
    addFormRow(grid, caption(tr("Current cost:"), this), {m_currentCost});
    addFormRow(grid, caption(tr("Depreciation period, months:"), this), {m_amortizationPeriod});
    addFormRow(grid, caption(tr("Deferment, days:"), this), {m_deferment, m_defermentSlider});
    addFormRow(grid, m_deleteBasisLabel, {m_deleteBasisSelect});
    addFormRow(grid, caption(tr("Comment:"), this), {m_comment});
    formLayout()->addLayout(grid);
}
