#pragma once

#include <CatalogEditor.h>

class ContragentModel;
class LockedAmountField;
class Manager;
class QLineEdit;
class QPushButton;
class QSlider;
class TaggedPopUpButton;

// The counterparty editor: name, group (with a button that adds a group on the spot), parent
// counterparty, responsible employee (with a button that adds one), discount, the balance
// behind its lock, deferment and the contact details.
class ContragentEditor : public CatalogEditor
{
    Q_OBJECT

public:
    explicit ContragentEditor(QWidget *popoverParent);

    void setGroups(const QList<ContragentModel *> &groups);
    void setContragents(const QList<ContragentModel *> &contragents);
    void setManagers(const QList<Manager *> &managers);
    // Disables these parent counterparties (the edited one and those below it).
    void disableContragents(const QList<qint64> &ids);
    void setMaxDeferment(qint64 days);

    TaggedPopUpButton *groupSelect() const { return m_groupSelect; }
    TaggedPopUpButton *parentContragentSelect() const { return m_parentSelect; }
    TaggedPopUpButton *managerSelect() const { return m_managerSelect; }
    QPushButton *addGroupButton() const { return m_addGroup; }
    QPushButton *addManagerButton() const { return m_addManager; }
    LockedAmountField *balanceField() const { return m_balance; }
    QLineEdit *discountField() const { return m_discount; }
    QLineEdit *defermentField() const { return m_deferment; }
    QSlider *defermentSlider() const { return m_defermentSlider; }
    QLineEdit *textField(const QString &property) const;

    // The employee that the manager pop-up's tag names: a copy for the record to own.
    std::function<Manager *(qint64 id)> managerWithId;

protected:
    void bindFields(const QObject &record) override;
    void backBindFields(QObject &record) override;
    void clearFields() override;

private:
    QLineEdit *addTextRow(const QString &label, const QString &property);

    TaggedPopUpButton *m_groupSelect;
    QPushButton *m_addGroup;
    TaggedPopUpButton *m_parentSelect;
    TaggedPopUpButton *m_managerSelect;
    QPushButton *m_addManager;
    QLineEdit *m_discount;
    LockedAmountField *m_balance;
    QLineEdit *m_deferment;
    QSlider *m_defermentSlider;
    QList<QPair<QString, QLineEdit *>> m_texts;
};
