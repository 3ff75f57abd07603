#pragma once

#include <CatalogEditor.h>

#include <functional>

class Function;
class LockedAmountField;
class QPushButton;
class TaggedPopUpButton;

// The employee editor: name, job position (with a button that adds one on the spot) and the
// balance behind its lock.
class ManagerEditor : public CatalogEditor
{
    Q_OBJECT

public:
    explicit ManagerEditor(QWidget *popoverParent);

    // Refills the job position pop-up; the chosen position stays chosen.
    void setFunctions(const QList<Function *> &functions);

    TaggedPopUpButton *functionSelect() const { return m_functionSelect; }
    QPushButton *addFunctionButton() const { return m_addFunction; }
    LockedAmountField *balanceField() const { return m_balance; }

    // The job position that the pop-up's tag names: a copy for the record to own.
    std::function<Function *(qint64 id)> functionWithId;

protected:
    void bindFields(const QObject &record) override;
    void backBindFields(QObject &record) override;
    void clearFields() override;

private:
    TaggedPopUpButton *m_functionSelect;
    QPushButton *m_addFunction;
    LockedAmountField *m_balance;
};
