#include "FilePanel.h"

#include "DialogFilePanel.h"
#include "Seam.h"

FilePanel &FilePanel::current()
{
    return Seam::current<FilePanel, DialogFilePanel>();
}

void FilePanel::install(FilePanel *panel)
{
    Seam::installed<FilePanel>() = panel;
}
