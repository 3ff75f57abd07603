#include "FunctionEditor.h"

#include <Function.h>
#include <NumberField.h>

#include <QFormLayout>
#include <QLineEdit>

FunctionEditor::FunctionEditor(QWidget *popoverParent)
    : CatalogEditor(popoverParent), m_salary(new QLineEdit(this))
{
    nameField()->setObjectName(QStringLiteral("functionName"));
    m_salary->setObjectName(QStringLiteral("functionSalary"));
    m_salary->setAlignment(Qt::AlignRight);
    form()->addRow(tr("Salary:"), m_salary);
    connect(m_salary, &QLineEdit::editingFinished, this, [this] {
        if (m_salary->text().isEmpty())
            m_salary->setText(QStringLiteral("0"));
    });
    addNumberField(m_salary);
}

void FunctionEditor::bindFields(const QObject &record)
{
    m_salary->setText(NumberField::shownText(static_cast<const Function &>(record).salary()));
}

void FunctionEditor::backBindFields(QObject &record)
{
    static_cast<Function &>(record).setSalary(numberIn(*m_salary));
}

void FunctionEditor::clearFields()
{
    m_salary->setText(QStringLiteral("0"));
}
