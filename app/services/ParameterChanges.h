#pragma once

#include <QCoreApplication>
#include <QStringList>

class Params;

// What the parameters window shows and storage does not hold yet, named as the window names
// its controls, in the window's order.
class ParameterChanges
{
    Q_DECLARE_TR_FUNCTIONS(ParameterChanges)

public:
    static QStringList between(const Params &stored, const Params &shown);
};
