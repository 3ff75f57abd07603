#include "CatalogEditor.h"

#include "CatalogController.h"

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
    connect(m_name, &QLineEdit::editingFinished, this, &CatalogEditor::checkName);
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
    m_title->setText(title);
    m_name->setText(m_record->property("name").toString());
    bindFields(*m_record);
    checkName();
}

void CatalogEditor::openFor(std::unique_ptr<QObject> record, const QString &title, QWidget *anchor)
{
    bind(std::move(record), title);
    m_popover->showUnder(anchor);
    m_name->setFocus();
}

void CatalogEditor::openForRow(std::unique_ptr<QObject> record, const QString &title, QWidget *viewport,
                               const QRect &rowRect)
{
    bind(std::move(record), title);
    m_popover->showUnder(viewport);
    m_popover->move(viewport->mapToGlobal(QPoint(rowRect.left() + 40, rowRect.bottom() + 1)));
    m_name->setFocus();
}

void CatalogEditor::checkName()
{
    const bool named = !m_name->text().isEmpty();
    m_ok->setEnabled(named);
    m_error->setText(named ? QString() : CatalogController::requiredNameText());
}

void CatalogEditor::onOk()
{
    if (!m_record)
        return;
    checkName();
    if (!m_ok->isEnabled())
        return;
    m_record->setProperty("name", m_name->text());
    backBindFields(*m_record);
    emit okPressed(m_record.get());
}

void CatalogEditor::onCancel()
{
    close();
    emit cancelled();
}

void CatalogEditor::close()
{
    clearFields();
    m_error->clear();
    if (m_popover->isVisible() && !m_rejecting)
        m_popover->accept();
    m_record.reset();
}
