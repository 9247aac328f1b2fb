#pragma once

#include "core/bookhandle.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The About page's blocks for QML: each a map with `kind` (AboutSection::Kind as an
// int, see AboutView.NameQuote…), `heading`, `paragraphs`, `entries` ({text, refs})
// and `note`.
//
//   AboutView { id: about; book: AppRoot.book; english: AppRoot.english }
//   Repeater { model: about.sections; AboutSection {} }
class AboutView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BookHandle *book READ book WRITE setBook NOTIFY bookChanged)
    Q_PROPERTY(bool english READ english WRITE setEnglish NOTIFY englishChanged)
    Q_PROPERTY(QString title READ title NOTIFY sectionsChanged)
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    Q_PROPERTY(QString licenceButtonLabel READ licenceButtonLabel CONSTANT)

public:
    enum Kind {
        NameQuote,
        Author,
        IntroEnglish,
        IntroArabic,
        VirtueEnglish,
        VirtueArabic,
        Sources,
        Rights,
        EnglishTranslation,
        QuranTranslation,
        Fonts,
    };
    Q_ENUM(Kind)

    explicit AboutView(QObject *parent = nullptr);

    BookHandle *book() const { return m_book; }
    void setBook(BookHandle *book);
    bool english() const { return m_english; }
    void setEnglish(bool english);
    QString title() const;
    QVariantList sections() const { return m_sections; }
    QString licenceButtonLabel() const;

signals:
    void bookChanged();
    void englishChanged();
    void sectionsChanged();

private:
    void rebuild();

    QPointer<BookHandle> m_book;
    bool m_english = false;
    QVariantList m_sections;
};
