#include "ProductEditor.h"

#include "CatalogPopUps.h"
#include "Formatting.h"
#include "LockedAmountField.h"
#include "Measurement.h"
#include "Product.h"
#include "ProductGroup.h"
#include "TaggedPopUpButton.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {
QWidget *withButton(QWidget *field, QToolButton *button)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    layout->addWidget(button);
    return row;
}
} // namespace

ProductEditor::ProductEditor(QWidget *popoverParent)
    : CatalogEditor(popoverParent), m_intangible(new QCheckBox(tr("Intangible"), this)),
      m_group(new TaggedPopUpButton(this)), m_addGroup(addButton(QStringLiteral("newGroup"))),
      m_measurement(new TaggedPopUpButton(this)),
      m_addMeasurement(addButton(QStringLiteral("newMeasurement"))), m_pack(new TaggedPopUpButton(this)),
      m_addPack(addButton(QStringLiteral("newPack"))),
      m_packAmount(numberField(QStringLiteral("productPackAmount"))),
      m_baseCost(
          new LockedAmountField(tr("Enable product base cost"),
                                tr("You are trying to change product base cost manually. Normally it "
                                   "calculated by program. It may cause of incorrectness main balance. "
                                   "Are you sure?"),
                                this)),
      m_price(numberField(QStringLiteral("priceCost"))), m_vat(numberField(QStringLiteral("vatRate"))),
      m_gst(numberField(QStringLiteral("gstRate"))), m_description(new QLineEdit(this))
{
    nameField()->setObjectName(QStringLiteral("productName"));
    m_baseCost->field()->setObjectName(QStringLiteral("baseCost"));
    addNumberField(m_baseCost->field());
    form()->addRow(QString(), m_intangible);
    form()->addRow(tr("Group:"), withButton(m_group, m_addGroup));
    form()->addRow(tr("Unit:"), withButton(m_measurement, m_addMeasurement));
    form()->addRow(tr("Pack:"), withButton(m_pack, m_addPack));
    form()->addRow(tr("Units in pack:"), m_packAmount);
    form()->addRow(tr("Base cost:"), m_baseCost);
    form()->addRow(tr("Price:"), m_price);
    form()->addRow(tr("VAT rate:"), m_vat);
    form()->addRow(tr("GST rate:"), m_gst);
    form()->addRow(tr("Description:"), m_description);
    connect(m_addGroup, &QToolButton::clicked, this, [this] { emit addGroupClicked(m_addGroup); });
    connect(m_addMeasurement, &QToolButton::clicked, this,
            [this] { emit addMeasurementClicked(m_addMeasurement); });
    connect(m_addPack, &QToolButton::clicked, this, [this] { emit addMeasurementClicked(m_addPack); });
}

QLineEdit *ProductEditor::numberField(const QString &identifier)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(identifier);
    field->setAlignment(Qt::AlignRight);
    connect(field, &QLineEdit::editingFinished, field, [field] {
        if (field->text().isEmpty())
            field->setText(Formatting::localPlainNumberText(0));
    });
    addNumberField(field);
    return field;
}

QToolButton *ProductEditor::addButton(const QString &identifier)
{
    auto *button = new QToolButton(this);
    button->setObjectName(identifier);
    button->setText(QStringLiteral("+"));
    return button;
}

void ProductEditor::setGroups(const QList<ProductGroup *> &groups)
{
    CatalogPopUps::fill(*m_group, groups);
}

void ProductEditor::setMeasurements(const QList<Measurement *> &units)
{
    for (TaggedPopUpButton *popUp : {m_measurement, m_pack}) {
        CatalogPopUps::fill(*popUp, units);
        for (int index = 1; index < popUp->count(); ++index)
            popUp->setItemData(index, units.at(index - 1)->shorthand(), Qt::ToolTipRole);
    }
}

void ProductEditor::bindFields(const QObject &record)
{
    const auto &product = static_cast<const Product &>(record);
    m_intangible->setChecked(product.isIntangible());
    m_group->selectTag(product.parentID());
    m_measurement->selectTag(product.measurement()->id());
    m_pack->selectTag(product.pack()->id());
    m_packAmount->setText(Formatting::localPlainNumberText(product.packAmount()));
    m_baseCost->setValue(product.baseCost());
    // A stored product's base cost belongs to posting: locked until "Proceed".
    if (product.id() == 0)
        m_baseCost->setOpen();
    else
        m_baseCost->setLocked();
    m_price->setText(Formatting::localPlainNumberText(product.priceCost()));
    m_vat->setText(Formatting::localPlainNumberText(product.vatRate()));
    m_gst->setText(Formatting::localPlainNumberText(product.gstRate()));
    m_description->setText(product.descriptionString());
}

void ProductEditor::backBindFields(QObject &record)
{
    auto &product = static_cast<Product &>(record);
    product.setIsIntangible(m_intangible->isChecked());
    product.setParentID(m_group->selectedTag());
    product.setPackAmount(numberIn(*m_packAmount));
    product.setBaseCost(m_baseCost->value());
    product.setPriceCost(numberIn(*m_price));
    product.setVatRate(numberIn(*m_vat));
    product.setGstRate(numberIn(*m_gst));
    product.setDescriptionString(m_description->text());
    product.setMeasurementID(m_measurement->selectedTag());
    product.setPackID(m_pack->selectedTag());
}
