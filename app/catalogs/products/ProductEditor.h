#pragma once

#include "CatalogEditor.h"

class LockedAmountField;
class Measurement;
class ProductGroup;
class QCheckBox;
class QLineEdit;
class QToolButton;
class TaggedPopUpButton;

// The product editor: name, intangible mark, group, unit and pack (each with an add button
// that opens a nested editor), pack amount, base cost behind its lock, price, the two tax
// rates and the description. An emptied number field reads 0.
class ProductEditor : public CatalogEditor
{
    Q_OBJECT

public:
    explicit ProductEditor(QWidget *popoverParent);

    QCheckBox *intangibleCheckBox() const { return m_intangible; }
    TaggedPopUpButton *groupSelect() const { return m_group; }
    TaggedPopUpButton *measurementSelect() const { return m_measurement; }
    TaggedPopUpButton *packSelect() const { return m_pack; }
    QToolButton *addGroupButton() const { return m_addGroup; }
    // The add-unit buttons: "newMeasurement" beside the unit, "newPack" beside the pack.
    QToolButton *addMeasurementButton() const { return m_addMeasurement; }
    QToolButton *addPackButton() const { return m_addPack; }
    QLineEdit *packAmountField() const { return m_packAmount; }
    LockedAmountField *baseCostField() const { return m_baseCost; }
    QLineEdit *priceField() const { return m_price; }
    QLineEdit *vatField() const { return m_vat; }
    QLineEdit *gstField() const { return m_gst; }
    QLineEdit *descriptionField() const { return m_description; }

    // Refill the pop-ups; each keeps its selection when it is still offered.
    void setGroups(const QList<ProductGroup *> &groups);
    void setMeasurements(const QList<Measurement *> &units);

signals:
    void addGroupClicked(QWidget *anchor);
    void addMeasurementClicked(QWidget *anchor);

protected:
    void bindFields(const QObject &record) override;
    void backBindFields(QObject &record) override;

private:
    QLineEdit *numberField(const QString &identifier);
    QToolButton *addButton(const QString &identifier);

    QCheckBox *m_intangible;
    TaggedPopUpButton *m_group;
    QToolButton *m_addGroup;
    TaggedPopUpButton *m_measurement;
    QToolButton *m_addMeasurement;
    TaggedPopUpButton *m_pack;
    QToolButton *m_addPack;
    QLineEdit *m_packAmount;
    LockedAmountField *m_baseCost;
    QLineEdit *m_price;
    QLineEdit *m_vat;
    QLineEdit *m_gst;
    QLineEdit *m_description;
};
