#pragma once

#include <QString>
#include <QStringList>

// What an open or save panel asks.
struct FilePanelRequest
{
    QString title;
    QString nameFieldLabel;
    QString prompt;
    QString directory;
    QStringList fileTypes; // extensions without the dot; empty allows every file
    bool allowsMultipleSelection = false;
};
