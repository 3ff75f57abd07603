#include "CatalogEditor.h"

#include "NumberField.h"

#include <RecordCopy.h>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CatalogEditor::CatalogEditor(QWidget *popoverParent)
    : m_popover(new Popover(popoverParent)), m_title(new QLabel(this)), m_form(new QFormLayout),
      m_name(new QLineEdit(this)), m_error(new QLabel(this)), m_cancel(new QPushButton(tr("Cancel"), this)),
      m_ok(new QPushButton(tr("OK"), this))
{
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setAlignment(Qt::AlignCenter);
    m_error->setStyleSheet(QStringLiteral("color: #c0392b;"));
    m_form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_form->addRow(tr("Name:"), m_name);
    m_name->setMinimumWidth(260);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_error, 1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    m_ok->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addLayout(m_form);
    layout->addLayout(buttons);

    m_popover->setContent(this);
    connect(m_name, &QLineEdit::textChanged, this, &CatalogEditor::checkName);
    connect(m_ok, &QPushButton::clicked, this, &CatalogEditor::onOk);
    connect(m_cancel, &QPushButton::clicked, this, &CatalogEditor::onCancel);
    // Esc closes the popover as Cancel does.
    connect(m_popover, &Popover::rejected, this, [this] {
        if (!isOpen())
            return;
        m_rejecting = true;
        onCancel();
        m_rejecting = false;
    });
}

void CatalogEditor::bind(std::unique_ptr<QObject> record, const QString &title)
{
    m_record = std::move(record);
    m_readRow = m_record->property("id").toLongLong() == 0 ? nullptr : RecordCopy::copy(*m_record, 0);
    m_title->setText(title);
    m_name->setText(m_record->property("name").toString());
    for (const auto &[field, property] : std::as_const(m_textFields))
        field->setText(m_record->property(property).toString());
    bindFields(*m_record);
    checkName();
    orderTabs();
}

namespace {

// The widgets Tab stops at in a form row, left to right: a field, or the parts of a row widget
// or layout (a pop-up with its add button), however deep they sit.
void appendTabStops(QLayoutItem *item, QList<QWidget *> &chain)
{
    QWidget *widget = item ? item->widget() : nullptr;
    QLayout *layout = widget ? widget->layout() : (item ? item->layout() : nullptr);
    if (widget && (widget->focusPolicy() & Qt::TabFocus)) {
        chain.append(widget);
        return;
    }
    for (int i = 0; layout && i < layout->count(); ++i)
        appendTabStops(layout->itemAt(i), chain);
}

} // namespace

// The buttons are made before a subclass adds its rows, and a row built in a widget of its own
// joins the focus chain at its end, so the focus would reach them out of order: Tab goes through
// the form top to bottom, then Cancel and OK.
void CatalogEditor::orderTabs()
{
    QList<QWidget *> chain;
    for (int row = 0; row < m_form->rowCount(); ++row) {
        QLayoutItem *field = m_form->itemAt(row, QFormLayout::FieldRole);
        appendTabStops(field ? field : m_form->itemAt(row, QFormLayout::SpanningRole), chain);
    }
    chain << m_cancel << m_ok;
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void CatalogEditor::openFor(std::unique_ptr<QObject> record, const QString &title, QWidget *anchor)
{
    bind(std::move(record), title);
    m_popover->showUnder(anchor);
    focusName();
}

void CatalogEditor::openForRow(std::unique_ptr<QObject> record, const QString &title, QWidget *viewport,
                               const QRect &rowRect)
{
    bind(std::move(record), title);
    m_popover->showUnder(viewport,
                         QRect(rowRect.left() + 40, rowRect.top(), rowRect.width(), rowRect.height()));
    focusName();
}

// The name is selected, so typing replaces a new record's "New Item" rather than adding to it.
void CatalogEditor::focusName()
{
    m_name->setFocus();
    m_name->selectAll();
}

void CatalogEditor::checkName()
{
    const bool named = !m_name->text().trimmed().isEmpty();
    m_ok->setEnabled(named);
    m_error->setText(named ? QString() : tr("Field 'Name' is required!"));
}

void CatalogEditor::onOk()
{
    if (!m_record)
        return;
    checkName();
    if (!m_ok->isEnabled() || !numbersRead())
        return;
    m_record->setProperty("name", m_name->text());
    for (const auto &[field, property] : std::as_const(m_textFields))
        m_record->setProperty(property, field->text());
    backBindFields(*m_record);
    emit okPressed(m_record.get());
}

QLineEdit *CatalogEditor::addTextField(const QString &label, const char *property)
{
    auto *field = new QLineEdit(this);
    m_form->addRow(label, field);
    m_textFields.append({field, property});
    return field;
}

void CatalogEditor::addNumberField(QLineEdit *field)
{
    m_numberFields.append(field);
    connect(field, &QLineEdit::editingFinished, this, [this, field] { checkNumber(*field); });
}

double CatalogEditor::numberIn(const QLineEdit &field)
{
    return NumberField::parse(field.text()).value_or(0.0);
}

bool CatalogEditor::checkNumber(QLineEdit &field)
{
    if (!field.isEnabled() || NumberField::parse(field.text())) {
        NumberField::clearRefusal(field);
        return true;
    }
    NumberField::markRefused(field, NumberField::notANumberText(field.text()));
    return false;
}

bool CatalogEditor::numbersRead()
{
    QString refusal;
    for (QLineEdit *field : std::as_const(m_numberFields))
        if (!checkNumber(*field) && refusal.isEmpty())
            refusal = field->toolTip();
    m_error->setText(refusal);
    return refusal.isEmpty();
}

void CatalogEditor::onCancel()
{
    close();
    emit cancelled();
}

void CatalogEditor::finishWrite(bool stored)
{
    if (stored)
        close();
}

void CatalogEditor::close()
{
    clearFields();
    for (QLineEdit *field : std::as_const(m_numberFields))
        NumberField::clearRefusal(*field);
    m_error->clear();
    if (m_popover->isVisible() && !m_rejecting)
        m_popover->accept();
    m_record.reset();
    m_readRow.reset();
}
