/*
 * Works out folders from the program folder: a data folder that has an images subfolder, a
 * writable state folder, and a read-only program folder to read saved files from first.
 */
#include "app/folders.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lodestone::app {

QString program_folder() {
    return QCoreApplication::applicationDirPath();
}

QString data_folder(const QString& program) {
    // When neither candidate has images, the program folder is still returned.
    if (QFileInfo::exists(program + "/images")) return program;
    const QString installed = QDir::cleanPath(program + "/" LODESTONE_DATA_FROM_PROGRAM);
    return QFileInfo::exists(installed + "/images") ? installed : program;
}

QString state_folder(const QString& program) {
    QString folder = qEnvironmentVariable("LODESTONE_DATA_DIR");
    if (folder.isEmpty()) {
        if (QFileInfo(program).isWritable()) return program;
        folder =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/lodestone";
    }
    QDir().mkpath(folder);
    return QDir(folder).absolutePath();
}

QString first_read_folder(const QString& program) {
    // This checks the same conditions as state_folder, so a folder is returned only when the state
    // goes elsewhere because the program folder is read-only.
    if (!qEnvironmentVariable("LODESTONE_DATA_DIR").isEmpty()) return {};
    return QFileInfo(program).isWritable() ? QString() : program;
}

} // namespace lodestone::app
