#include "ContragentEditor.h"

#include <CatalogPopUps.h>
#include <Contragent.h>
#include <LockedAmountField.h>
#include <Manager.h>
#include <NumberField.h>
#include <TaggedPopUpButton.h>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

QWidget *withButton(QWidget *parent, QWidget *field, QPushButton *button)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    layout->addWidget(button);
    button->setFixedWidth(28);
    return row;
}

} // namespace

ContragentEditor::ContragentEditor(QWidget *popoverParent)
    : CatalogEditor(popoverParent), m_groupSelect(new TaggedPopUpButton(this)),
      m_addGroup(new QPushButton(QStringLiteral("+"), this)), m_parentSelect(new TaggedPopUpButton(this)),
      m_managerSelect(new TaggedPopUpButton(this)), m_addManager(new QPushButton(QStringLiteral("+"), this)),
      m_discount(new QLineEdit(this)),
      m_balance(new LockedAmountField(tr("Enable contragent balance"),
                                      tr("You are trying to change contragent balance manually. It may cause "
                                         "of incorrectness main balance. "
                                         "Are you sure?"),
                                      this)),
      m_deferment(new QLineEdit(this)), m_defermentSlider(new QSlider(Qt::Horizontal, this))
{
    m_addGroup->setToolTip(tr("Add New Counterparties Group"));
    m_addManager->setToolTip(tr("Add Employee"));
    form()->addRow(tr("Group:"), withButton(this, m_groupSelect, m_addGroup));
    form()->addRow(tr("Parent:"), m_parentSelect);
    form()->addRow(tr("Employee:"), withButton(this, m_managerSelect, m_addManager));
    form()->addRow(tr("Discount:"), m_discount);
    form()->addRow(tr("Balance:"), m_balance);
    m_discount->setAlignment(Qt::AlignRight);
    addNumberField(m_discount);
    addNumberField(m_balance->field());
    m_deferment->setValidator(new QIntValidator(0, 9999, m_deferment));
    m_deferment->setFixedWidth(48);
    m_deferment->setAlignment(Qt::AlignRight);
    auto *deferment = new QWidget(this);
    auto *defermentRow = new QHBoxLayout(deferment);
    defermentRow->setContentsMargins(0, 0, 0, 0);
    defermentRow->addWidget(m_deferment);
    defermentRow->addWidget(m_defermentSlider, 1);
    form()->addRow(tr("Deferment:"), deferment);
    connect(m_defermentSlider, &QSlider::valueChanged, this, [this](int days) {
        if (m_deferment->text().toInt() != days)
            m_deferment->setText(QString::number(days));
    });
    // Typed days move the slider, which keeps the stored value: above its maximum it holds the
    // maximum, and the field shows it.
    connect(m_deferment, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_defermentSlider->setValue(text.toInt()); });
    addTextRow(tr("Address:"), QStringLiteral("address"));
    addTextRow(tr("City:"), QStringLiteral("city"));
    addTextRow(tr("Contact Person:"), QStringLiteral("contactPerson"));
    addTextRow(tr("Phone:"), QStringLiteral("phone"));
    addTextRow(tr("Mail:"), QStringLiteral("mail"));
    addTextRow(tr("VAT Number:"), QStringLiteral("vatNumber"));
    addTextRow(tr("Comment:"), QStringLiteral("comment"));
}

QLineEdit *ContragentEditor::addTextRow(const QString &label, const QString &property)
{
    auto *field = new QLineEdit(this);
    form()->addRow(label, field);
    m_texts.append({property, field});
    return field;
}

QLineEdit *ContragentEditor::textField(const QString &property) const
{
    for (const auto &text : m_texts) {
        if (text.first == property)
            return text.second;
    }
    return nullptr;
}

void ContragentEditor::setGroups(const QList<ContragentModel *> &groups)
{
    CatalogPopUps::fill(*m_groupSelect, groups);
}

void ContragentEditor::setContragents(const QList<ContragentModel *> &contragents)
{
    CatalogPopUps::fill(*m_parentSelect, contragents);
}

void ContragentEditor::setManagers(const QList<Manager *> &managers)
{
    CatalogPopUps::fill(*m_managerSelect, managers);
}

void ContragentEditor::disableContragents(const QList<qint64> &ids)
{
    CatalogPopUps::disableTags(*m_parentSelect, ids);
}

void ContragentEditor::setMaxDeferment(qint64 days)
{
    m_defermentSlider->setMaximum(static_cast<int>(days));
}

void ContragentEditor::bindFields(const QObject &record)
{
    const auto &contragent = static_cast<const Contragent &>(record);
    m_groupSelect->selectTag(contragent.parentID());
    m_parentSelect->selectTag(contragent.parentContragentID());
    m_managerSelect->selectTag(contragent.manager()->id());
    m_discount->setText(NumberField::shownText(contragent.discount()));
    m_balance->setValue(contragent.balance());
    m_defermentSlider->setValue(static_cast<int>(contragent.deferment()));
    m_deferment->setText(QString::number(contragent.deferment()));
    for (const auto &text : std::as_const(m_texts))
        text.second->setText(record.property(text.first.toLatin1().constData()).toString());
}

void ContragentEditor::backBindFields(QObject &record)
{
    auto &contragent = static_cast<Contragent &>(record);
    contragent.setParentID(m_groupSelect->selectedTag());
    contragent.setParentContragentID(m_parentSelect->selectedTag());
    contragent.setManagerID(m_managerSelect->selectedTag());
    contragent.setManager(managerWithId ? managerWithId(m_managerSelect->selectedTag()) : nullptr);
    contragent.setDiscount(numberIn(*m_discount));
    contragent.setBalance(m_balance->value());
    // The stored deferment is the slider's: the text beside it only shows it.
    contragent.setDeferment(m_defermentSlider->value());
    for (const auto &text : std::as_const(m_texts))
        record.setProperty(text.first.toLatin1().constData(), text.second->text());
}

void ContragentEditor::clearFields()
{
    CatalogPopUps::enableAll(*m_parentSelect);
    CatalogPopUps::enableAll(*m_groupSelect);
    m_balance->setOpen();
}
