#pragma once

#include <DocumentEditorController.h>

class ContragentSelectView;
class NumberField;
class Property;
class PropertyDocument;
class PropertyDocumentView;
class PropertySelectView;
class QLabel;
class QLineEdit;
class QSlider;

// The controller of one fixed-asset document editor (purchase, sale, addition, write-off): it
// loads the lists the kind chooses from, takes the counterparty, asset and basis into the
// document, keeps the lists current while counterparties and assets change, and hands the
// form's values to the posting, the only writer of a fixed-asset document.
class PropertyDocumentViewController : public DocumentEditorController
{
    Q_OBJECT
    Q_PROPERTY(bool contragentEnabled READ contragentEnabled)
    Q_PROPERTY(bool propertyTextEnabled READ propertyTextEnabled)
    Q_PROPERTY(bool propertyControllsEnabled READ propertyControllsEnabled)
    Q_PROPERTY(bool deleteBasisEnabled READ deleteBasisEnabled)
    Q_PROPERTY(bool deleteBasisHidden READ deleteBasisHidden)
    Q_PROPERTY(bool sumEnabled READ sumEnabled)
    Q_PROPERTY(bool controlsEnabled READ controlsEnabled)

public:
    explicit PropertyDocumentViewController(std::unique_ptr<DocumentModel> document,
                                            QObject *parent = nullptr);
    ~PropertyDocumentViewController() override;

    PropertyDocument *propertyDocument() const;
    PropertyDocumentView *view() const;

    // What the kind lets the user fill, read afresh from the document's kind number.
    bool contragentEnabled() const;
    bool propertyTextEnabled() const;
    bool propertyControllsEnabled() const;
    bool deleteBasisEnabled() const;
    bool deleteBasisHidden() const;
    bool sumEnabled() const;
    bool controlsEnabled() const;

    void instantiateMainView() override;
    void prepareData() override;
    void confirmDoc() override;

    // The pickers, each in its popover under the page.
    ContragentSelectView *contragentSelectView() const { return m_contragentSelectView; }
    PropertySelectView *propertySelectView() const { return m_propertySelectView; }

    void prepareDeleteBasises();
    void prepareProperties();
    void selectProperty(QWidget *sender);
    // The picker's double-clicked asset (the document keeps a copy).
    void addProperty(Property *property);
    void clearProperty(QObject *sender);
    void cancelPopover();

    // What the posting reads from the form.
    Decimal docSum() const override;
    qint64 amortizationPeriod() const override;
    qint64 deleteBasisTag() const override;
    qint64 deferment() const override;

protected:
    QString changedNotification() const override;
    void takePendingEdits() override;
    void refreshParties() override;
    void contragentTaken() override;

private:
    void wireForm();
    void observeChanges();
    void showStoredValues();
    void setMaxDeferment();
    void showStoredDeferment();

    ContragentSelectView *m_contragentSelectView = nullptr;
    PropertySelectView *m_propertySelectView = nullptr;
};
