#pragma once

#include "TableModel.h"

// The project's parameters: row 1 of table "params", the project's one row. Taxes, company and
// bank details for the invoice, report period, default currency, deferment limit, logo and the
// two bookkeeping marks (last rate download, last closed month). Rates are plain doubles.
class Params : public TableModel
{
    Q_OBJECT
    Q_PROPERTY(QString version READ version WRITE setVersion)
    Q_PROPERTY(bool showCurrentBalance READ showCurrentBalance WRITE setShowCurrentBalance)
    Q_PROPERTY(qint64 reportPeriod READ reportPeriod WRITE setReportPeriod)
    Q_PROPERTY(qint64 defaultCurrency READ defaultCurrency WRITE setDefaultCurrency)
    Q_PROPERTY(qint64 lastCurrencyUpdate READ lastCurrencyUpdate WRITE setLastCurrencyUpdate)
    Q_PROPERTY(qint64 maxDeferment READ maxDeferment WRITE setMaxDeferment)
    Q_PROPERTY(bool printCompanyLogo READ printCompanyLogo WRITE setPrintCompanyLogo)
    Q_PROPERTY(QString pathToLogo READ pathToLogo WRITE setPathToLogo)
    Q_PROPERTY(bool useVAT READ useVAT WRITE setUseVAT)
    Q_PROPERTY(bool useGST READ useGST WRITE setUseGST)
    Q_PROPERTY(double vatRate READ vatRate WRITE setVatRate)
    Q_PROPERTY(double gstRate READ gstRate WRITE setGstRate)
    Q_PROPERTY(QString vatNumber READ vatNumber WRITE setVatNumber)
    Q_PROPERTY(bool useVATNo READ useVATNo WRITE setUseVATNo)
    Q_PROPERTY(QString companyName READ companyName WRITE setCompanyName)
    Q_PROPERTY(QString companyAddress READ companyAddress WRITE setCompanyAddress)
    Q_PROPERTY(QString companyCity READ companyCity WRITE setCompanyCity)
    Q_PROPERTY(QString companyPhone READ companyPhone WRITE setCompanyPhone)
    Q_PROPERTY(QString companyMail READ companyMail WRITE setCompanyMail)
    Q_PROPERTY(QString companyDomain READ companyDomain WRITE setCompanyDomain)
    Q_PROPERTY(QString bankAccountName READ bankAccountName WRITE setBankAccountName)
    Q_PROPERTY(QString bankAccountNumber READ bankAccountNumber WRITE setBankAccountNumber)
    Q_PROPERTY(QString bankName READ bankName WRITE setBankName)
    Q_PROPERTY(QString bankAddress READ bankAddress WRITE setBankAddress)
    Q_PROPERTY(QString bankIBAN READ bankIBAN WRITE setBankIBAN)
    Q_PROPERTY(QString bankSWIFT READ bankSWIFT WRITE setBankSWIFT)
    Q_PROPERTY(bool printBankDetails READ printBankDetails WRITE setPrintBankDetails)
    Q_PROPERTY(qint64 lastPeriodSaved READ lastPeriodSaved WRITE setLastPeriodSaved)

public:
    Q_INVOKABLE Params();

    QString version() const { return m_version; }
    void setVersion(const QString &value) { m_version = value; }
    bool showCurrentBalance() const { return m_showCurrentBalance; }
    void setShowCurrentBalance(bool value) { m_showCurrentBalance = value; }
    qint64 reportPeriod() const { return m_reportPeriod; }
    void setReportPeriod(qint64 value) { m_reportPeriod = value; }
    qint64 defaultCurrency() const { return m_defaultCurrency; }
    void setDefaultCurrency(qint64 value) { m_defaultCurrency = value; }
    qint64 lastCurrencyUpdate() const { return m_lastCurrencyUpdate; }
    void setLastCurrencyUpdate(qint64 value) { m_lastCurrencyUpdate = value; }
    qint64 maxDeferment() const { return m_maxDeferment; }
    void setMaxDeferment(qint64 value) { m_maxDeferment = value; }
    bool printCompanyLogo() const { return m_printCompanyLogo; }
    void setPrintCompanyLogo(bool value) { m_printCompanyLogo = value; }
    QString pathToLogo() const { return m_pathToLogo; }
    void setPathToLogo(const QString &value) { m_pathToLogo = value; }
    bool useVAT() const { return m_useVAT; }
    void setUseVAT(bool value) { m_useVAT = value; }
    bool useGST() const { return m_useGST; }
    void setUseGST(bool value) { m_useGST = value; }
    double vatRate() const { return m_vatRate; }
    void setVatRate(double value) { m_vatRate = value; }
    double gstRate() const { return m_gstRate; }
    void setGstRate(double value) { m_gstRate = value; }
    QString vatNumber() const { return m_vatNumber; }
    void setVatNumber(const QString &value) { m_vatNumber = value; }
    bool useVATNo() const { return m_useVATNo; }
    void setUseVATNo(bool value) { m_useVATNo = value; }
    QString companyName() const { return m_companyName; }
    void setCompanyName(const QString &value) { m_companyName = value; }
    QString companyAddress() const { return m_companyAddress; }
    void setCompanyAddress(const QString &value) { m_companyAddress = value; }
    QString companyCity() const { return m_companyCity; }
    void setCompanyCity(const QString &value) { m_companyCity = value; }
    QString companyPhone() const { return m_companyPhone; }
    void setCompanyPhone(const QString &value) { m_companyPhone = value; }
    QString companyMail() const { return m_companyMail; }
    void setCompanyMail(const QString &value) { m_companyMail = value; }
    QString companyDomain() const { return m_companyDomain; }
    void setCompanyDomain(const QString &value) { m_companyDomain = value; }
    QString bankAccountName() const { return m_bankAccountName; }
    void setBankAccountName(const QString &value) { m_bankAccountName = value; }
    QString bankAccountNumber() const { return m_bankAccountNumber; }
    void setBankAccountNumber(const QString &value) { m_bankAccountNumber = value; }
    QString bankName() const { return m_bankName; }
    void setBankName(const QString &value) { m_bankName = value; }
    QString bankAddress() const { return m_bankAddress; }
    void setBankAddress(const QString &value) { m_bankAddress = value; }
    QString bankIBAN() const { return m_bankIBAN; }
    void setBankIBAN(const QString &value) { m_bankIBAN = value; }
    QString bankSWIFT() const { return m_bankSWIFT; }
    void setBankSWIFT(const QString &value) { m_bankSWIFT = value; }
    bool printBankDetails() const { return m_printBankDetails; }
    void setPrintBankDetails(bool value) { m_printBankDetails = value; }
    qint64 lastPeriodSaved() const { return m_lastPeriodSaved; }
    void setLastPeriodSaved(qint64 value) { m_lastPeriodSaved = value; }

private:
    QString m_version = QStringLiteral("1.0");
    bool m_showCurrentBalance = false;
    qint64 m_reportPeriod = 1;
    qint64 m_defaultCurrency = 0;
    qint64 m_lastCurrencyUpdate = 0;
    qint64 m_maxDeferment = 30;
    bool m_printCompanyLogo = true;
    QString m_pathToLogo;
    bool m_useVAT = false;
    bool m_useGST = false;
    double m_vatRate = 0;
    double m_gstRate = 0;
    QString m_vatNumber;
    bool m_useVATNo = false;
    QString m_companyName;
    QString m_companyAddress;
    QString m_companyCity;
    QString m_companyPhone;
    QString m_companyMail;
    QString m_companyDomain;
    QString m_bankAccountName;
    QString m_bankAccountNumber;
    QString m_bankName;
    QString m_bankAddress;
    QString m_bankIBAN;
    QString m_bankSWIFT;
    bool m_printBankDetails = false;
    qint64 m_lastPeriodSaved = 0;
};
