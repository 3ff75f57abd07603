#pragma once

#include <QLocale>

// The default locale of the program for as long as it lives; the previous one afterwards.
class WithLocale
{
public:
    explicit WithLocale(const QLocale &locale) : m_previous(QLocale()) { QLocale::setDefault(locale); }
    ~WithLocale() { QLocale::setDefault(m_previous); }
    WithLocale(const WithLocale &) = delete;
    WithLocale &operator=(const WithLocale &) = delete;

private:
    QLocale m_previous;
};
