#pragma once

#include <QObject>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class NumberEntry;
class QPushButton;
class QWidget;

// The controls of the project parameters window, built in code as the window's layout. The
// controller fills and reads them; the form only arranges them.
struct UserDefaultsControllerForm
{
    explicit UserDefaultsControllerForm(QWidget *window);

    QPushButton *applyButton;
    QPushButton *closeButton;
    QPushButton *changeProjectButton;
    QPushButton *chooseLogoButton;
    QPushButton *removeLogoButton;
    QButtonGroup *reportPeriod; // ids are the report periods: 1 month, 2 quarter, 3 year
    QCheckBox *showCurrentBalanceCheck;
    QComboBox *currencySelect;
    QLabel *defaultCurrencyWarning;
    QLineEdit *maxDeferment;
    QCheckBox *printCompanyLogoCheck;
    QLabel *logoImageView;
    QLineEdit *logoPath;
    QCheckBox *useVATCheck;
    QCheckBox *useGSTCheck;
    QCheckBox *useVATNoCheck;
    QLineEdit *vatRate;
    QLineEdit *vatNo;
    QLineEdit *gstRate;
    QLineEdit *lastPeriodSaved; // the month, "" before the first closing
    QCheckBox *printBankDetailsCheck;
    QLineEdit *companyName;
    QLineEdit *companyAddress;
    QLineEdit *companyCity;
    QLineEdit *companyPhone;
    QLineEdit *companyMail;
    QLineEdit *companyDomain;
    QLineEdit *bankAccountName;
    QLineEdit *bankAccountNumber;
    QLineEdit *bankName;
    QLineEdit *bankAddress;
    QLineEdit *bankIBAN;
    QLineEdit *bankSWIFT;
    // The numbers of maxDeferment, vatRate and gstRate.
    NumberEntry *maxDefermentNumber;
    NumberEntry *vatRateNumber;
    NumberEntry *gstRateNumber;

    struct NumberFieldOfForm
    {
        QLineEdit *field;
        NumberEntry *number;
        QString key; // of the value in the parameters record
    };

    // Every editable text field, in form order.
    QList<QLineEdit *> textFields() const;
    // The number fields, in form order.
    QList<NumberFieldOfForm> numberFields() const;

private:
    QWidget *buildGeneral(QWidget *parent);
    QWidget *buildTaxes(QWidget *parent);
    QWidget *buildCompany(QWidget *parent);
    QWidget *buildBank(QWidget *parent);
    QWidget *buildLogo(QWidget *parent);
};
