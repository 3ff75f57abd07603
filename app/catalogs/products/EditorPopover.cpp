#include "EditorPopover.h"

#include "RecordColors.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

EditorPopover::EditorPopover(QWidget *parent) : Popover(parent)
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    m_title = new QLabel;
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title);
    m_form = new QFormLayout;
    layout->addLayout(m_form);
    m_warning = new QLabel;
    QPalette palette = m_warning->palette();
    palette.setColor(QPalette::WindowText, RecordColors::alertRed());
    m_warning->setPalette(palette);
    layout->addWidget(m_warning);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_cancelButton = new QPushButton(tr("Cancel"));
    m_okButton = new QPushButton(tr("OK"));
    m_okButton->setDefault(true);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_okButton);
    layout->addLayout(buttons);
    setContent(content);
    connect(m_okButton, &QPushButton::clicked, this, &EditorPopover::okClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &EditorPopover::cancelClicked);
}

void EditorPopover::addRow(const QString &label, QWidget *field)
{
    m_form->addRow(label, field);
}

bool EditorPopover::checkName(const QString &name)
{
    const bool filled = !name.isEmpty();
    m_okButton->setEnabled(filled);
    m_warning->setText(filled ? QString() : tr("Field 'Name' is required!"));
    return filled;
}

void EditorPopover::clearWarning()
{
    m_warning->clear();
}
