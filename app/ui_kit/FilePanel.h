#pragma once

#include "FilePanelRequest.h"

// The one door to open and save panels; tests install a scripted one.
class FilePanel
{
public:
    virtual ~FilePanel() = default;

    // The chosen location, or "" when the user cancelled.
    virtual QString runSavePanel(const FilePanelRequest &request) = 0;
    // The chosen files, or none when the user cancelled.
    virtual QStringList runOpenPanel(const FilePanelRequest &request) = 0;

    static FilePanel &current();
    static void install(FilePanel *panel); // nullptr puts the Qt dialogs back
};
