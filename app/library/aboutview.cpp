/*
 * Turns the About sections into plain maps that QML can read. Setting a different book or language
 * stores the value, announces it, and then rebuilds the whole list; setting the same value does
 * nothing. The list is kept between rebuilds, while the title is read from the book on each call.
 */
#include "library/aboutview.h"

#include "library/aboutsections.h"

// QML receives the kind as a bare int and compares it with this class's own enum, so both enums
// must list the same names in the same order. Change them together.
static_assert(int(AboutSection::Kind::NameQuote) == AboutView::NameQuote);
static_assert(int(AboutSection::Kind::Fonts) == AboutView::Fonts);

AboutView::AboutView(QObject *parent)
    : QObject(parent)
{
}

void AboutView::setBook(BookHandle *book)
{
    if (m_book == book)
        return;
    m_book = book;
    emit bookChanged();
    rebuild();
}

void AboutView::setEnglish(bool english)
{
    if (m_english == english)
        return;
    m_english = english;
    emit englishChanged();
    rebuild();
}

QString AboutView::title() const
{
    return m_book && m_book->content() ? m_book->content()->book : QString();
}

QString AboutView::licenceButtonLabel() const
{
    return fontLicenceButtonLabel();
}

void AboutView::rebuild()
{
    // Cleared first, so that a missing book or one without content leaves an empty page and not
    // the previous one.
    m_sections.clear();
    if (m_book && m_book->content()) {
        const auto language = uiLanguage(m_english);
        for (const AboutSection &s : aboutSections(*m_book->content(), language)) {
            QVariantList entries;
            for (const AnnotatedText &e : s.entries)
                entries.append(QVariantMap{{"text", e.text}, {"refs", e.refs}});
            m_sections.append(QVariantMap{
                    {"kind", int(s.kind)},
                    {"heading", s.heading},
                    {"paragraphs", s.paragraphs},
                    {"entries", entries},
                    {"note", s.note},
            });
        }
    }
    // Sent even when the list ends up empty, because `title` is announced through this signal too.
    emit sectionsChanged();
}
