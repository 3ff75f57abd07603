#include "DialogFilePanel.h"

#include <QFileDialog>

void DialogFilePanel::configure(QFileDialog &dialog, const FilePanelRequest &request)
{
    dialog.setWindowTitle(request.title);
    if (!request.nameFieldLabel.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, request.nameFieldLabel);
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.prompt);
    if (!request.directory.isEmpty())
        dialog.setDirectory(request.directory);
    if (!request.fileTypes.isEmpty()) {
        QStringList patterns;
        for (const QString &type : request.fileTypes)
            patterns.append(QStringLiteral("*.") + type);
        dialog.setNameFilter(patterns.join(QLatin1Char(' ')));
    }
}

QString DialogFilePanel::runSavePanel(const FilePanelRequest &request)
{
    QFileDialog dialog;
    configure(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The caller decides about the extension and about replacing a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QStringList DialogFilePanel::runOpenPanel(const FilePanelRequest &request)
{
    QFileDialog dialog;
    configure(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.allowsMultipleSelection ? QFileDialog::ExistingFiles
                                                       : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}
