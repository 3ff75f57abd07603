#pragma once

#include <QString>
#include <QStringList>

// What an open or save panel asks.
struct FilePanelRequest
{
    QString title;
    QString nameFieldLabel;
    QString prompt;
    QString directory;     // empty: the user's documents folder
    QStringList fileTypes; // extensions without the dot; empty allows every file
    QString fileTypesName; // what the filter of fileTypes is called ("Projects")
    bool allowsMultipleSelection = false;
};
