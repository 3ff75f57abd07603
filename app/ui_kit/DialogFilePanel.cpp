#include "DialogFilePanel.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {

// Not the program's working folder, which means nothing to the user.
QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace

void DialogFilePanel::configure(QFileDialog &dialog, const FilePanelRequest &request)
{
    dialog.setWindowTitle(request.title);
    if (!request.nameFieldLabel.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, request.nameFieldLabel);
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.prompt);
    dialog.setDirectory(request.directory.isEmpty() ? startFolder() : request.directory);
    if (!request.fileTypes.isEmpty()) {
        QStringList patterns;
        for (const QString &type : request.fileTypes)
            patterns.append(QStringLiteral("*.") + type);
        const QString filter = patterns.join(QLatin1Char(' '));
        dialog.setNameFilter(request.fileTypesName.isEmpty()
                                 ? filter
                                 : QStringLiteral("%1 (%2)").arg(request.fileTypesName, filter));
    }
}

QString DialogFilePanel::runSavePanel(const FilePanelRequest &request)
{
    QFileDialog dialog;
    configure(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The caller decides about the extension and about replacing a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // What the dialog named as it accepted: once closed, its selection follows the folder listing,
    // which may still be loading, and can be the folder itself.
    QString accepted;
    QObject::connect(&dialog, &QFileDialog::fileSelected, &dialog,
                     [&accepted](const QString &file) { accepted = file; });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return accepted;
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
