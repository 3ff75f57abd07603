#pragma once

#include <QCoreApplication>
#include <QString>

// The texts posting and month closing show, looked up with the English text as key, and the
// default number text their lines carry.
namespace PostingTexts {

inline QString tr(const char *text)
{
    return QCoreApplication::translate("Posting", text);
}

// At most 15 significant digits, no grouping, a point, exponent below 1e-4 and from 1e15 on,
// ".0" appended to a number written with neither point nor exponent (12 is "12.0").
QString number(double value);

inline QString cantConfirm()
{
    return tr("Can't confirm document.\n");
}

} // namespace PostingTexts
