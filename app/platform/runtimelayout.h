#pragma once

#include <QString>
#include <QStringList>

// Where the program's parts lie, found from the executable's own folder so a moved or
// relocated installation keeps working. Two layouts exist:
//   in place   data/ beside the executable holds the module, assets/ and icons/
//              (the build tree, and a folder install on Windows);
//   installed  GNU directories: the module under <libdir>/nuralin, the assets under
//              <datadir>/nuralin, the icons in <datadir>/icons/hicolor.
// The in-place layout is taken when data/ beside the executable holds the module.
struct RuntimeLayout {
    QString moduleDir; // the application module, and the helpers that sit beside it
    QString assetDir;  // data/, fonts/ and sfx/
    QString iconThemeDir; // a hicolor theme folder holding the program's icon

    static RuntimeLayout forExecutableDir(const QString &executableDir);
    // For the running executable; needs the application object.
    static RuntimeLayout current();
    // The folder whose preferences and progress one running copy owns, shared by the
    // executable (its single-instance lock) and the module (its stores):
    // NURALIN_CONFIG_DIR when set, else the user's configuration folder for the program.
    static QString configFolder();

    QString modulePath() const;
    // The program's icon files that exist, largest bitmap first; the scalable one when
    // there is no bitmap.
    QStringList iconFiles() const;
};
