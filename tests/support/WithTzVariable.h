#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// The TZ variable for as long as it lives, the C library told of it; the previous one afterwards.
class WithTzVariable
{
public:
    explicit WithTzVariable(const QByteArray &value)
        : m_wasSet(qEnvironmentVariableIsSet("TZ")), m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", value);
        tzset();
    }
    ~WithTzVariable()
    {
        if (m_wasSet)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    WithTzVariable(const WithTzVariable &) = delete;
    WithTzVariable &operator=(const WithTzVariable &) = delete;

private:
    bool m_wasSet;
    QByteArray m_previous;
};
