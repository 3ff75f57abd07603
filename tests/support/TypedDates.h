#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTime>

// A document's date and time typed as the locale writes them short, separators and all, and
// the moment it stands for.
struct TypedDateTime
{
    QLocale locale;
    QString typed;
    QDate date;
    QTime time;
};

// Each section's digits, or a lone digit its separator ends, a year of two digits or four, with
// separators or digits only, in the locales the program is tried in.
inline QList<TypedDateTime> typedDocumentDates()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return {
        {german, "14.12.26 10:00", QDate(2026, 12, 14), QTime(10, 0)},
        {german, "1.3.26 9:05", QDate(2026, 3, 1), QTime(9, 5)},
        {russian, "14.12.2026 10:00", QDate(2026, 12, 14), QTime(10, 0)},
        {english, "12/14/26 9:05 PM", QDate(2026, 12, 14), QTime(21, 5)},
        {german, "14.12.2026 10:00", QDate(2026, 12, 14), QTime(10, 0)},
        {german, "141220261000", QDate(2026, 12, 14), QTime(10, 0)},
        {german, "1412261000", QDate(2026, 12, 14), QTime(10, 0)},
        {english, "12/15/2026 9:05 AM", QDate(2026, 12, 15), QTime(9, 5)},
        {english, "121520260905", QDate(2026, 12, 15), QTime(9, 5)},
        {english, "1215260905", QDate(2026, 12, 15), QTime(9, 5)},
    };
}
