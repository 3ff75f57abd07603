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
    // The keys in `unread` count as changed: the window shows there a text that is no value.
    static QStringList between(const Params &stored, const Params &shown, const QStringList &unread = {});
    // The window's name of the value stored under the key.
    static QString name(const QString &key);
};
