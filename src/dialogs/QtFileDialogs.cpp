#include "QtFileDialogs.h"

#include "QtText.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {
// "Description (*.ext)|*.ext|..." as Qt's name filters ("Description (*.ext)").
QStringList NameFilters(const std::string &filter) {
    const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString &description = parts[i];
        const QString masks = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << (description.contains(masks)
                        ? description
                        : description + QStringLiteral(" (") + masks + QLatin1Char(')'));
    }
    return filters;
}

// Above the editor that asks, which is modal itself.
QWidget *OwnerOf(QWidget *parent) {
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : parent;
}

std::optional<std::string> Run(QWidget *parent, const TFileDialogRequest &request, bool save) {
    QFileDialog dialog(OwnerOf(parent));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(NameFilters(request.Filter));
    dialog.setDefaultSuffix(ToQString(request.DefaultExtension));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.ConfirmOverwrite);
    if (!request.InitialFileName.empty()) {
        const QFileInfo initial(ToQString(request.InitialFileName));
        if (initial.dir().exists())
            dialog.setDirectory(initial.absoluteDir());
        dialog.selectFile(initial.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FromQString(dialog.selectedFiles().constFirst());
}
} // namespace

std::optional<std::string> TQtFileDialogs::OpenFileName(const TFileDialogRequest &request) {
    return Run(FParent, request, false);
}

std::optional<std::string> TQtFileDialogs::SaveFileName(const TFileDialogRequest &request) {
    return Run(FParent, request, true);
}

std::optional<std::string> TQtFileDialogs::FolderName(const TFileDialogRequest &request) {
    const QString folder = QFileDialog::getExistingDirectory(OwnerOf(FParent), QString(),
                                                             ToQString(request.InitialFileName));
    if (folder.isEmpty())
        return std::nullopt;
    return FromQString(folder);
}
