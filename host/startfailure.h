#pragma once

#include "core/uilanguage.h"

#include <QByteArray>
#include <QString>

// What the host says when the application module cannot be used. The program's own
// screens live in that module, so a person who started it from a menu would otherwise
// see nothing at all: the host shows these texts in a small window of its own.
namespace StartFailure {

enum class Fault { ModuleMissing, ModuleDamaged, ModuleUnloadable };

struct Message
{
    QString title;  // the window's title and its heading
    QString reason; // what is wrong, in one sentence
    QString place;  // where the host looked for the module
    QString detail; // the reason as standard error gives it, untranslated; may be empty
    QString advice; // what to do, with the official download address
    QString close;  // the button's label
};

// The texts in `language`, from the Arabic catalogue the host carries for this case.
Message messageFor(Fault fault, const QString &path, const QString &detail, UiLanguage language);

// The language and light or dark look the user chose, read from the preferences file;
// what the file does not say follows the program's defaults (Arabic) and the system.
struct Look
{
    UiLanguage language = UiLanguage::Ar;
    bool dark = false;
};
Look lookFrom(const QByteArray &preferencesJson, bool systemDark);

// The preferences file beside the single-instance lock, read within a small cap.
QByteArray readPreferences(const QString &configFolder);

}
