#include "ParameterChanges.h"

#include <KeyValue.h>
#include <Params.h>

#include <utility>

namespace {
// The values the window edits, by key, with their controls' names.
const std::pair<const char *, const char *> editedValues[] = {
    {"reportPeriod", QT_TRANSLATE_NOOP("ParameterChanges", "Report period")},
    {"showCurrentBalance", QT_TRANSLATE_NOOP("ParameterChanges", "Show current balance")},
    {"defaultCurrency", QT_TRANSLATE_NOOP("ParameterChanges", "Default currency")},
    {"maxDeferment", QT_TRANSLATE_NOOP("ParameterChanges", "Maximum deferment")},
    {"useVAT", QT_TRANSLATE_NOOP("ParameterChanges", "Use VAT")},
    {"vatRate", QT_TRANSLATE_NOOP("ParameterChanges", "VAT rate")},
    {"useVATNo", QT_TRANSLATE_NOOP("ParameterChanges", "Print VAT number")},
    {"vatNumber", QT_TRANSLATE_NOOP("ParameterChanges", "VAT number")},
    {"useGST", QT_TRANSLATE_NOOP("ParameterChanges", "Use GST")},
    {"gstRate", QT_TRANSLATE_NOOP("ParameterChanges", "GST rate")},
    {"printCompanyLogo", QT_TRANSLATE_NOOP("ParameterChanges", "Print company logo")},
    {"pathToLogo", QT_TRANSLATE_NOOP("ParameterChanges", "Company logo")},
    {"companyName", QT_TRANSLATE_NOOP("ParameterChanges", "Company name")},
    {"companyAddress", QT_TRANSLATE_NOOP("ParameterChanges", "Company address")},
    {"companyCity", QT_TRANSLATE_NOOP("ParameterChanges", "City")},
    {"companyPhone", QT_TRANSLATE_NOOP("ParameterChanges", "Phone")},
    {"companyMail", QT_TRANSLATE_NOOP("ParameterChanges", "Mail")},
    {"companyDomain", QT_TRANSLATE_NOOP("ParameterChanges", "Web site")},
    {"printBankDetails", QT_TRANSLATE_NOOP("ParameterChanges", "Print bank details")},
    {"bankAccountName", QT_TRANSLATE_NOOP("ParameterChanges", "Account name")},
    {"bankAccountNumber", QT_TRANSLATE_NOOP("ParameterChanges", "Account number")},
    {"bankName", QT_TRANSLATE_NOOP("ParameterChanges", "Bank")},
    {"bankAddress", QT_TRANSLATE_NOOP("ParameterChanges", "Bank address")},
    {"bankIBAN", QT_TRANSLATE_NOOP("ParameterChanges", "IBAN")},
    {"bankSWIFT", QT_TRANSLATE_NOOP("ParameterChanges", "SWIFT")},
};
} // namespace

QStringList ParameterChanges::between(const Params &stored, const Params &shown, const QStringList &unread)
{
    QStringList names;
    for (const auto &[key, name] : editedValues) {
        const QString identifier = QLatin1String(key);
        if (unread.contains(identifier) ||
            KeyValue::value(stored, identifier) != KeyValue::value(shown, identifier))
            names.append(tr(name));
    }
    return names;
}

QString ParameterChanges::name(const QString &key)
{
    for (const auto &[identifier, name] : editedValues) {
        if (key == QLatin1String(identifier))
            return tr(name);
    }
    return key;
}
