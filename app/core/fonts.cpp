/*
 * Loads a folder's font files into Qt's font database and works out which family name stands for
 * which role. Register the fonts first, then set the preferred interface family, and only then
 * build the mapping: it reads the database and the default font as they are at that moment.
 * Matching and mapping are plain string work on the names passed in, so they run without any font
 * installed.
 */
#include "core/fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include <array>

namespace {

struct RoleName
{
    FontRole role;
    QLatin1String family;
};

// Longer names first, so "Amiri Quran" is matched before its prefix "Amiri".
constexpr std::array<RoleName, 6> kRoleNames{{
    {FontRole::IconsOutlined, QLatin1String("Material Icons Outlined")},
    {FontRole::IconsRound, QLatin1String("Material Icons Round")},
    {FontRole::Plex, QLatin1String("IBM Plex Sans Arabic")},
    {FontRole::Scheherazade, QLatin1String("Scheherazade New")},
    {FontRole::AmiriQuran, QLatin1String("Amiri Quran")},
    {FontRole::Amiri, QLatin1String("Amiri")},
}};

// QFontDatabase::families() appends " [foundry]" when several foundries share a family.
QString withoutFoundry(const QString &family)
{
    // "Amiri [X]" becomes "Amiri"; a name without both the " [" and the closing bracket comes back
    // unchanged.
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    return (bracket > 0 && family.endsWith(u']')) ? family.left(bracket) : family;
}

QString &slot(FontFamilies &f, FontRole role)
{
    switch (role) {
    case FontRole::Plex:
        return f.plex;
    case FontRole::Amiri:
        return f.amiri;
    case FontRole::Scheherazade:
        return f.scheherazade;
    case FontRole::AmiriQuran:
        return f.amiriQuran;
    case FontRole::IconsRound:
        return f.iconsRound;
    case FontRole::IconsOutlined:
        // The outlined icons share the final return, so the function yields a reference whatever
        // value it is given.
        break;
    }
    return f.iconsOutlined;
}

QLatin1String roleFamily(FontRole role)
{
    for (const RoleName &r : kRoleNames) {
        if (r.role == role)
            return r.family;
    }
    return {};
}

} // namespace

std::optional<FontRole> fontRoleOf(const QString &family)
{
    const QString name = withoutFoundry(family).trimmed();
    for (const RoleName &r : kRoleNames) {
        if (!name.startsWith(r.family, Qt::CaseInsensitive))
            continue;
        // The prefix must end at a word boundary: "Amiri Bold" passes, "Amirix" does not. Reading
        // the next character is within range, because a name that starts with the family and
        // differs in size must be longer.
        if (name.size() == r.family.size() || name.at(r.family.size()) == u' ')
            return r.role;
    }
    return std::nullopt;
}

FontFamilies mapFontFamilies(const QStringList &families, const QString &fallback)
{
    FontFamilies result;
    std::array<bool, kRoleNames.size()> exact{};
    for (const QString &family : families) {
        const std::optional<FontRole> role = fontRoleOf(family);
        if (!role)
            continue;
        QString &target = slot(result, *role);
        // The plain family beats a weight-named one ("… SemiBold"), whatever the order.
        const bool isExact = withoutFoundry(family).compare(roleFamily(*role), Qt::CaseInsensitive) == 0;
        // Indexed by the enum's value, so a new role needs a row in kRoleNames too, or this array
        // is too short.
        bool &haveExact = exact[size_t(*role)];
        if (target.isEmpty() || (isExact && !haveExact)) {
            // The name is stored as given, foundry suffix included; only the comparison strips it.
            target = family;
            haveExact = isExact;
        }
    }
    // An empty string marks a role that nobody filled, so the fallback waits until every family
    // has been seen.
    for (const RoleName &r : kRoleNames) {
        QString &target = slot(result, r.role);
        if (target.isEmpty())
            target = fallback;
    }
    return result;
}

bool isInterfaceFontFile(const QString &fileName)
{
    // "IBM Plex Sans Arabic" becomes "IBMPlexSansArabic", 17 characters, so the separator is
    // looked for at index 17.
    QString face = roleFamily(FontRole::Plex);
    face.remove(u' ');
    // The face's name, then the weight ("-Bold") or the extension.
    return fileName.startsWith(face, Qt::CaseInsensitive) && fileName.size() > face.size()
        && (fileName.at(face.size()) == u'-' || fileName.at(face.size()) == u'.');
}

QStringList registerFonts(const QString &folder, FontFiles which)
{
    QStringList families;
    const QDir dir(folder);
    const QStringList filters{QStringLiteral("*.ttf"), QStringLiteral("*.otf"),
                              QStringLiteral("*.woff"), QStringLiteral("*.woff2")};
    for (const QFileInfo &file : dir.entryInfoList(filters, QDir::Files, QDir::Name)) {
        // Both sides are booleans: for Interface the other files are skipped, for Others the
        // interface files are.
        if (which != FontFiles::All && isInterfaceFontFile(file.fileName()) != (which == FontFiles::Interface))
            continue;
        const int id = QFontDatabase::addApplicationFont(file.absoluteFilePath());
        if (id < 0)
            continue;
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            // Several weight files can declare one family; it is listed once, where it first
            // appeared.
            if (!families.contains(family))
                families.append(family);
        }
    }
    return families;
}

void preferInterfaceFamily(const QString &family)
{
    if (family.isEmpty())
        return;
    QFont font = QGuiApplication::font();
    font.setFamilies({family});
    QGuiApplication::setFont(font);
    QFont::insertSubstitution(QStringLiteral("Roboto"), family);
    QFont::insertSubstitution(QStringLiteral("Noto"), family);
}

FontFamilies installedFontFamilies()
{
    return mapFontFamilies(QFontDatabase::families(), QGuiApplication::font().family());
}

// The mapping is taken once, here. Fonts registered later do not change it, in keeping with the
// CONSTANT properties.
Fonts::Fonts(QObject *parent)
    : Fonts(installedFontFamilies(), parent)
{
}

Fonts::Fonts(const FontFamilies &families, QObject *parent)
    : QObject(parent)
    , m_families(families)
{
}
