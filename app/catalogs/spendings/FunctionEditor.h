#pragma once

#include <CatalogEditor.h>

class QLineEdit;

// The job position editor: name and salary (an emptied salary reads 0 when its editing ends).
class FunctionEditor : public CatalogEditor
{
    Q_OBJECT

public:
    explicit FunctionEditor(QWidget *popoverParent);

    QLineEdit *salaryField() const { return m_salary; }

protected:
    void bindFields(const QObject &record) override;
    void backBindFields(QObject &record) override;
    void clearFields() override;

private:
    QLineEdit *m_salary;
};
