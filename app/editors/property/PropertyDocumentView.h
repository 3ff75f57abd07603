#pragma once

#include <DeleteBasis.h>
#include <DocumentEditorView.h>

#include "PropertyKindRules.h"

#include <memory>
#include <vector>

class NumberField;
class PropertyDocument;
class PropertyDocumentViewController;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class TaggedPopUpButton;

// The form of a fixed-asset document: the counterparty, the asset (a new one's name and
// description typed in, a held one picked), the sum, the asset's cost and depreciation period,
// the deferment, the write-off basis and the comment. It marks the values the kind needs
// (blue filled, red missing), enables Confirm only when all of them are there, and takes the
// chosen basis and the typed values into the document. A fixed-asset document is written only
// by its posting, so the form offers neither Save nor Delete.
class PropertyDocumentView : public DocumentEditorView
{
    Q_OBJECT

public:
    explicit PropertyDocumentView(QWidget *parent = nullptr);
    ~PropertyDocumentView() override;

    PropertyDocument *document() const;
    void setController(PropertyDocumentViewController *controller) { m_controller = controller; }
    PropertyDocumentViewController *controller() const { return m_controller; }

    // The bases the pop-up offers, replaced whole by the controller before each filling.
    void setDeleteBasises(std::vector<std::unique_ptr<DeleteBasis>> basises)
    {
        m_deleteBasises = std::move(basises);
    }
    const std::vector<std::unique_ptr<DeleteBasis>> &deleteBasises() const { return m_deleteBasises; }

    // Enables and hides the controls as the document's kind lets the user fill them.
    void applyKindRules();

    // The basis of the pop-up into the document (when it sent), then the marks and Confirm.
    void checkControlls(QObject *sender);
    void docSumChanged(QObject *sender);
    void prepareDeleteBasisesSelect();
    void setDeleteBasisFromID();
    void controlTextDidEndEditing(QLineEdit *field);

    // The counterparty's and the asset's names, the asset's description and the comment.
    void showDocument();
    void showParties();
    // The deferment in days, in the field and on the slider (held at its maximum when above it).
    void showDeferment(qint64 days);
    // Typed values not taken yet: the new asset's name and description, the comment, the sum.
    void takePendingEdits();

    void setReadOnly(bool readOnly) override;

    QLineEdit *contragent() const { return m_contragent; }
    QLabel *contragentLabel() const { return m_contragentLabel; }
    QLabel *contragentBalance() const { return m_contragentBalance; }
    QPushButton *selectContragentButton() const { return m_selectContragent; }
    QPushButton *clearContragentButton() const { return m_clearContragent; }
    QLineEdit *propertyField() const { return m_property; }
    QLabel *propertyLabel() const { return m_propertyLabel; }
    QPushButton *selectPropertyButton() const { return m_selectProperty; }
    QPushButton *clearPropertyButton() const { return m_clearProperty; }
    QLineEdit *propertyDescription() const { return m_description; }
    NumberField *docSum() const { return m_docSum; }
    QLabel *docSumLabel() const { return m_docSumLabel; }
    NumberField *currentCost() const { return m_currentCost; }
    QLineEdit *amortizationPeriod() const { return m_amortizationPeriod; }
    QLineEdit *deferment() const { return m_deferment; }
    QSlider *defermentSlider() const { return m_defermentSlider; }
    TaggedPopUpButton *deleteBasisSelect() const { return m_deleteBasisSelect; }
    QLabel *deleteBasisLabel() const { return m_deleteBasisLabel; }
    QLineEdit *comment() const { return m_comment; }

private:
    void buildForm();
    void connectActions();
    bool checkField(PropertyKindRules::Field field);
    bool describesNewAsset() const;
    qint64 kind() const;

    std::vector<std::unique_ptr<DeleteBasis>> m_deleteBasises;
    PropertyDocumentViewController *m_controller = nullptr;

    QLineEdit *m_contragent = nullptr;
    QLabel *m_contragentLabel = nullptr;
    QLabel *m_contragentBalance = nullptr;
    QPushButton *m_selectContragent = nullptr;
    QPushButton *m_clearContragent = nullptr;
    QLineEdit *m_property = nullptr;
    QLabel *m_propertyLabel = nullptr;
    QPushButton *m_selectProperty = nullptr;
    QPushButton *m_clearProperty = nullptr;
    QLineEdit *m_description = nullptr;
    NumberField *m_docSum = nullptr;
    QLabel *m_docSumLabel = nullptr;
    NumberField *m_currentCost = nullptr;
    QLineEdit *m_amortizationPeriod = nullptr;
    QLineEdit *m_deferment = nullptr;
    QSlider *m_defermentSlider = nullptr;
    TaggedPopUpButton *m_deleteBasisSelect = nullptr;
    QLabel *m_deleteBasisLabel = nullptr;
    QLineEdit *m_comment = nullptr;
};
