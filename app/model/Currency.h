#pragma once

#include "TableModel.h"

#include "Decimal.h"
#include "DecimalHandler.h"

// The exchange rate of one CurrencyStruct (`code`) against the project's default currency:
// units of this currency per unit of the default one. A new project's row k has code k, so a
// row's id equals its code. The rate rounds half to even at 4 places.
class Currency : public TableModel
{
    Q_OBJECT
    Q_PROPERTY(qint64 code READ code WRITE setCode)
    Q_PROPERTY(double rate READ rate WRITE setRate)
    Q_PROPERTY(Decimal innerRate READ innerRate WRITE setInnerRate)

public:
    Q_INVOKABLE Currency();

    qint64 code() const { return m_code; }
    void setCode(qint64 value) { m_code = value; }
    double rate() const { return m_innerRate.toDouble(); }
    void setRate(double value) { setInnerRate(Decimal::fromDouble(value).rounded(decimalHandler())); }
    Decimal innerRate() const { return m_innerRate; }
    void setInnerRate(const Decimal &value) { m_innerRate = value; }

    static constexpr DecimalHandler decimalHandler()
    {
        return DecimalHandler(DecimalHandler::Mode::Bankers, 4);
    }

    // "code", "rate"; anything else (even "id") the empty text.
    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    qint64 m_code = 0;
    Decimal m_innerRate = Decimal::one();
};
