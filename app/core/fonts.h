#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Qt cannot register a font under a family name of our choosing, so the program
// names its six families by role and this file maps each role onto the family name
// the vendored font file declares.
enum class FontRole { Plex, Amiri, Scheherazade, AmiriQuran, IconsRound, IconsOutlined };

struct FontFamilies
{
    QString plex;
    QString amiri;
    QString scheherazade;
    QString amiriQuran;
    QString iconsRound;
    QString iconsOutlined;

    bool operator==(const FontFamilies &) const = default;
};

// The role a declared family name plays, if any (case-insensitive; a weight suffix such
// as "IBM Plex Sans Arabic SemiBold" still counts; "Amiri Quran" is never "Amiri").
std::optional<FontRole> fontRoleOf(const QString &family);

// Picks, for every role, the best of the given family names; roles nobody declares get
// `fallback`.
FontFamilies mapFontFamilies(const QStringList &families, const QString &fallback);

// Which of a folder's font files registerFonts takes: the interface face's files (their
// names begin with its family's name without spaces: "IBMPlexSansArabic-Bold.ttf"), the
// others, or all of them.
enum class FontFiles { All, Interface, Others };

// Adds the font files (*.ttf, *.otf, *.woff, *.woff2) of `folder` chosen by `which` to the
// application's font database and returns the family names the files declare.
// Unreadable files are skipped.
QStringList registerFonts(const QString &folder, FontFiles which = FontFiles::All);
bool isInterfaceFontFile(const QString &fileName);

// Makes `family` (nothing when it is empty) the application's default family and what
// the Material style's own families ("Roboto", "Noto") resolve to where the system lacks
// them. The style asks for those as it loads, and text measures itself before it takes
// the window's font: without this, each opened a system face (half a megabyte) that
// nothing shows.
void preferInterfaceFamily(const QString &family);

// The mapping over the font database as it stands, falling back to the application's
// default family for a role no installed font plays.
FontFamilies installedFontFamilies();

// The families for views: `font.family: Fonts.amiri`.
class Fonts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString plex READ plex CONSTANT)
    Q_PROPERTY(QString amiri READ amiri CONSTANT)
    Q_PROPERTY(QString scheherazade READ scheherazade CONSTANT)
    Q_PROPERTY(QString amiriQuran READ amiriQuran CONSTANT)
    Q_PROPERTY(QString iconsRound READ iconsRound CONSTANT)
    Q_PROPERTY(QString iconsOutlined READ iconsOutlined CONSTANT)

public:
    // Reads the font database, so register the fonts before the engine creates this.
    explicit Fonts(QObject *parent = nullptr);
    Fonts(const FontFamilies &families, QObject *parent = nullptr);

    const FontFamilies &families() const { return m_families; }
    QString plex() const { return m_families.plex; }
    QString amiri() const { return m_families.amiri; }
    QString scheherazade() const { return m_families.scheherazade; }
    QString amiriQuran() const { return m_families.amiriQuran; }
    QString iconsRound() const { return m_families.iconsRound; }
    QString iconsOutlined() const { return m_families.iconsOutlined; }

private:
    FontFamilies m_families;
};
