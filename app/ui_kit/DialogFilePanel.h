#pragma once

#include "FilePanel.h"

class QFileDialog;

// Open and save panels as QFileDialog.
class DialogFilePanel : public FilePanel
{
public:
    QString runSavePanel(const FilePanelRequest &request) override;
    QStringList runOpenPanel(const FilePanelRequest &request) override;

    // Title, labels, starting folder and file filter of either panel.
    static void configure(QFileDialog &dialog, const FilePanelRequest &request);
};
