#include "UserDefaultsControllerForm.h"

#include <NumberEntry.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {
QLineEdit *textField(QWidget *parent)
{
    return new QLineEdit(parent);
}
} // namespace

UserDefaultsControllerForm::UserDefaultsControllerForm(QWidget *window)
{
    auto *layout = new QVBoxLayout(window);
    defaultCurrencyWarning =
        new QLabel(QObject::tr("Please choose the default currency of the project, apply "
                               "the change and close this window."),
                   window);
    defaultCurrencyWarning->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    defaultCurrencyWarning->setWordWrap(true);
    defaultCurrencyWarning->hide();
    layout->addWidget(defaultCurrencyWarning);

    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(buildGeneral(window));
    left->addWidget(buildTaxes(window));
    left->addWidget(buildLogo(window));
    auto *right = new QVBoxLayout;
    right->addWidget(buildCompany(window));
    right->addWidget(buildBank(window));
    columns->addLayout(left);
    columns->addLayout(right);
    layout->addLayout(columns);

    auto *buttons = new QHBoxLayout;
    changeProjectButton = new QPushButton(QObject::tr("Change Project…"), window);
    applyButton = new QPushButton(QObject::tr("Apply"), window);
    closeButton = new QPushButton(QObject::tr("Close"), window);
    applyButton->setEnabled(false);
    buttons->addWidget(changeProjectButton);
    buttons->addStretch(1);
    buttons->addWidget(applyButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
}

QWidget *UserDefaultsControllerForm::buildGeneral(QWidget *parent)
{
    auto *box = new QGroupBox(QObject::tr("General"), parent);
    auto *form = new QFormLayout(box);
    auto *periods = new QHBoxLayout;
    reportPeriod = new QButtonGroup(box);
    const QStringList names = {QObject::tr("Month"), QObject::tr("Quarter"), QObject::tr("Year")};
    for (int tag = 1; tag <= 3; ++tag) {
        auto *radio = new QRadioButton(names[tag - 1], box);
        reportPeriod->addButton(radio, tag);
        periods->addWidget(radio);
    }
    form->addRow(QObject::tr("Report period:"), periods);
    showCurrentBalanceCheck = new QCheckBox(QObject::tr("Show current balance"), box);
    form->addRow(QString(), showCurrentBalanceCheck);
    currencySelect = new QComboBox(box);
    form->addRow(QObject::tr("Default currency:"), currencySelect);
    maxDeferment = textField(box);
    maxDefermentNumber = new NumberEntry(maxDeferment, 0, 100000, 0);
    form->addRow(QObject::tr("Maximum deferment (days):"), maxDeferment);
    // Shown, never typed (month closing writes it): a plain line that Tab passes as any other.
    lastPeriodSaved = textField(box);
    lastPeriodSaved->setReadOnly(true);
    form->addRow(QObject::tr("Last closed month:"), lastPeriodSaved);
    return box;
}

QWidget *UserDefaultsControllerForm::buildTaxes(QWidget *parent)
{
    auto *box = new QGroupBox(QObject::tr("Taxes"), parent);
    auto *form = new QFormLayout(box);
    useVATCheck = new QCheckBox(QObject::tr("Use VAT"), box);
    vatRate = textField(box);
    form->addRow(useVATCheck, vatRate);
    useVATNoCheck = new QCheckBox(QObject::tr("Print VAT number"), box);
    vatNo = textField(box);
    form->addRow(useVATNoCheck, vatNo);
    useGSTCheck = new QCheckBox(QObject::tr("Use GST"), box);
    gstRate = textField(box);
    form->addRow(useGSTCheck, gstRate);
    vatRateNumber = new NumberEntry(vatRate, 0, 100, 2);
    gstRateNumber = new NumberEntry(gstRate, 0, 100, 2);
    return box;
}

QWidget *UserDefaultsControllerForm::buildLogo(QWidget *parent)
{
    auto *box = new QGroupBox(QObject::tr("Company logo"), parent);
    auto *layout = new QHBoxLayout(box);
    logoImageView = new QLabel(box);
    logoImageView->setFixedSize(96, 96);
    logoImageView->setAlignment(Qt::AlignCenter);
    logoImageView->setFrameShape(QFrame::StyledPanel);
    auto *side = new QVBoxLayout;
    printCompanyLogoCheck = new QCheckBox(QObject::tr("Print company logo"), box);
    logoPath = textField(box);
    logoPath->setReadOnly(true);
    auto *logoButtons = new QHBoxLayout;
    chooseLogoButton = new QPushButton(QObject::tr("Choose…"), box);
    removeLogoButton = new QPushButton(QObject::tr("Remove"), box);
    logoButtons->addWidget(chooseLogoButton);
    logoButtons->addWidget(removeLogoButton);
    side->addWidget(printCompanyLogoCheck);
    side->addWidget(logoPath);
    side->addLayout(logoButtons);
    layout->addWidget(logoImageView);
    layout->addLayout(side, 1);
    return box;
}

QWidget *UserDefaultsControllerForm::buildCompany(QWidget *parent)
{
    auto *box = new QGroupBox(QObject::tr("Company"), parent);
    auto *form = new QFormLayout(box);
    form->addRow(QObject::tr("Name:"), companyName = textField(box));
    form->addRow(QObject::tr("Address:"), companyAddress = textField(box));
    form->addRow(QObject::tr("City:"), companyCity = textField(box));
    form->addRow(QObject::tr("Phone:"), companyPhone = textField(box));
    form->addRow(QObject::tr("Mail:"), companyMail = textField(box));
    form->addRow(QObject::tr("Web site:"), companyDomain = textField(box));
    return box;
}

QWidget *UserDefaultsControllerForm::buildBank(QWidget *parent)
{
    auto *box = new QGroupBox(QObject::tr("Bank details"), parent);
    auto *form = new QFormLayout(box);
    printBankDetailsCheck = new QCheckBox(QObject::tr("Print bank details"), box);
    form->addRow(QString(), printBankDetailsCheck);
    form->addRow(QObject::tr("Account name:"), bankAccountName = textField(box));
    form->addRow(QObject::tr("Account number:"), bankAccountNumber = textField(box));
    form->addRow(QObject::tr("Bank:"), bankName = textField(box));
    form->addRow(QObject::tr("Bank address:"), bankAddress = textField(box));
    form->addRow(QObject::tr("IBAN:"), bankIBAN = textField(box));
    form->addRow(QObject::tr("SWIFT:"), bankSWIFT = textField(box));
    return box;
}

QList<QLineEdit *> UserDefaultsControllerForm::textFields() const
{
    return {maxDeferment, vatRate,      vatNo,       gstRate,       companyName,     companyAddress,
            companyCity,  companyPhone, companyMail, companyDomain, bankAccountName, bankAccountNumber,
            bankName,     bankAddress,  bankIBAN,    bankSWIFT};
}

QList<UserDefaultsControllerForm::NumberFieldOfForm> UserDefaultsControllerForm::numberFields() const
{
    return {{maxDeferment, maxDefermentNumber, QStringLiteral("maxDeferment")},
            {vatRate, vatRateNumber, QStringLiteral("vatRate")},
            {gstRate, gstRateNumber, QStringLiteral("gstRate")}};
}
