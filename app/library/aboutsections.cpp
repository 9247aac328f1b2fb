#include "library/aboutsections.h"

using namespace Qt::StringLiterals;

namespace {

using Kind = AboutSection::Kind;

// The name comes from نور (light); the verse words are the corpus text of An-Nur 24:35.
const QString kNameQuote =
        u"من النور أُخذ الاسم، قال الله تعالى: ﴿ٱللَّهُ نُورُ ٱلسَّمَٰوَٰتِ وَٱلۡأَرۡضِۚ﴾ [النور: ٣٥]"_s;

const QString kCheckingAr =
        u"نُقل نص كل ذكر من النسخة المذكورة أعلاه كما هو، وتُقابَل كل آية معلَّمة حرفاً حرفاً بنص المصحف "
        u"المذكور أعلاه عند كل بناء للكتاب. لم يُغيَّر لفظ من ألفاظ الكتاب، وإنما صُحّحت أخطاء ظاهرة "
        u"سُجّل كل تصحيح منها في ملفات المشروع."_s;
const QString kCheckingEn =
        u"The text of every dhikr is taken as it stands from the edition named above, and every marked verse "
        u"is compared letter by letter with the Mushaf text named above each time the book is built. No word "
        u"of the book was changed; only obvious slips were corrected, and each correction is recorded in the "
        u"project's files."_s;

const QString kRightsAr =
        u"الكتاب من تأليف الشيخ بلمارو رحمه الله، وقد أذن بطباعته ونشره لكل مسلم دون تغيير. "
        u"هذا التطبيق مجاني تماماً، بلا إعلانات، صدقةً جارية."_s;
const QString kRightsEn =
        u"The book was written by Sheikh Belmaro (may Allah have mercy on him), who allowed every Muslim to "
        u"print and spread it without change. This app is completely free, with no ads, as an ongoing charity."_s;

const QString kVerseTranslationSentence =
        u"The verses are quoted in the Saheeh International translation."_s;

const QString kEnglishEditionAr =
        u"نطق كل ذكر بالحروف اللاتينية يحسبه التطبيق من النص العربي المشكول بقواعد ثابتة مكتوبة. "
        u"والمعنى الإنجليزي لكل ذكر وحواشيه منقولة كما طُبعت من الطبعة "
        u"الإنجليزية للكتاب الصادرة سنة ٢٠٢٥، المذكور عنوانها وناشرها أدناه. لم يكتب التطبيق ترجمة من "
        u"عنده؛ وإنما قُرن كل ذكر بنصه الإنجليزي برقمه في الكتاب، وصُحّحت أخطاء طباعية قليلة (أربع كلمات "
        u"وحاشيتان) من الطبعة العربية. أما الآيات داخل الأذكار فلا تُترجم إلا من مصدر ترجمة معاني الآيات "
        u"المذكور في الفقرة التالية. والترجمة بيان للمعنى، ويبقى النص العربي هو المرجع."_s;
const QString kEnglishEditionEn =
        u"The pronunciation in Latin letters is computed by the app from the vowelled Arabic text by fixed, "
        u"written rules. The English meaning and the footnotes of each remembrance are "
        u"copied as printed from the 2025 English edition of the book, whose title and publisher are named "
        u"below. The app wrote no translation of its own: each remembrance was paired with the English text "
        u"by its number in the book, and a few misprints (four words and two footnotes) were corrected from "
        u"the Arabic edition. The verses inside the remembrances are translated only by the verse translation "
        u"described in the next section. A translation explains the meaning; the Arabic text remains the "
        u"reference."_s;

const QString kQuranTranslationAr =
        u"معاني الآيات بالإنجليزية هي ترجمة «صحيح إنترناشونال»، منقولة كما نُشرت دون أي تغيير، من النص "
        u"الذي يوزّعه موقع tanzil.net كما جمعته حزمة quran-json لريسان بجا برادانا (التفاصيل أدناه). والترجمة بيان للمعنى، "
        u"وليست قرآناً؛ فالقرآن هو النص العربي. نصوص الآيات ومعانيها الإنجليزية من هذه الحزمة مرخّصة برخصة "
        u"المشاع الإبداعي: نسب المصنَّف - الترخيص بالمثل ٤٫٠ (CC BY-SA 4.0)."_s;
const QString kQuranTranslationEn =
        u"The English meanings of the verses are the Saheeh International translation, copied exactly as "
        u"published, without any change, from the text that tanzil.net distributes, as collected in the "
        u"quran-json package by Risan Bagja Pradana (details below). A translation explains the meaning; it is "
        u"not the Quran. The Quran is the Arabic text. The verse texts and their English meanings from that "
        u"package are licensed under Creative Commons Attribution-ShareAlike 4.0 International (CC BY-SA 4.0, "
        u"https://creativecommons.org/licenses/by-sa/4.0/)."_s;

const QString kFontsAr =
        u"خط «شهرزاد الجديد» (Scheherazade New) وخط «أميري» وخط «أميري قرآن» وخط «IBM Plex Sans Arabic» "
        u"— مرخّصة برخصة SIL Open Font License."_s;
const QString kFontsEn =
        u"Fonts: Scheherazade New, Amiri, Amiri Quran and IBM Plex Sans Arabic, licensed under the SIL Open "
        u"Font License."_s;

AboutSection section(Kind kind, const QString &heading, QStringList paragraphs = {}, QString note = {})
{
    AboutSection s;
    s.kind = kind;
    s.heading = heading;
    s.paragraphs = std::move(paragraphs);
    s.note = std::move(note);
    return s;
}

} // namespace

QList<AboutSection> aboutSections(const BookContent &book, UiLanguage language)
{
    const bool en = language == UiLanguage::En;
    auto pick = [en](const QString &ar, const QString &english) { return en ? english : ar; };

    QList<AboutSection> page;
    page << section(Kind::NameQuote, pick(u"لماذا «نورالين»؟"_s, u"Why \"Nuralin\"?"_s), {kNameQuote});
    page << section(Kind::Author, pick(u"المؤلف"_s, u"The author"_s), {book.author});

    if (en && !book.introEn.isEmpty())
        page << section(Kind::IntroEnglish, u"The author's introduction"_s, book.introEn);
    QString introHeading = u"مقدمة المؤلف"_s;
    if (en)
        introHeading = book.introEn.isEmpty() ? u"The author's introduction (Arabic)"_s : u"In Arabic"_s;
    // A heading over nothing tells the reader nothing: a book without these texts drops them.
    if (!book.intro.isEmpty())
        page << section(Kind::IntroArabic, introHeading, book.intro);

    if (en && !book.fadlEn.isEmpty()) {
        AboutSection virtue = section(Kind::VirtueEnglish, u"The virtue of remembering Allāh"_s);
        virtue.entries = book.fadlEn;
        if (!book.englishSourceLine.isEmpty())
            virtue.note = book.englishSourceLine + u' ' + kVerseTranslationSentence;
        page << virtue;
    }
    QString virtueHeading = u"فضل الذكر"_s;
    if (en)
        virtueHeading = book.fadlEn.isEmpty() ? u"The virtue of dhikr (Arabic)"_s : u"In Arabic"_s;
    AboutSection virtue = section(Kind::VirtueArabic, virtueHeading);
    virtue.entries = book.fadl;
    if (!book.fadl.isEmpty())
        page << virtue;

    page << section(Kind::Sources,
                    pick(u"مصادر النص وطريقة التدقيق"_s, u"Sources of the Arabic text and how it was checked"_s),
                    book.sources, pick(kCheckingAr, kCheckingEn));
    page << section(Kind::Rights, pick(u"حقوق الكتاب"_s, u"Rights of the book"_s), {pick(kRightsAr, kRightsEn)});

    if (!book.englishSourceLine.isEmpty()) {
        page << section(Kind::EnglishTranslation,
                        pick(u"الترجمة الإنجليزية للأذكار"_s, u"Where the English translation comes from"_s),
                        {pick(kEnglishEditionAr, kEnglishEditionEn)}, book.englishSourceLine);
    }
    if (!book.quranEnSourceLine.isEmpty()) {
        page << section(Kind::QuranTranslation,
                        pick(u"الترجمة الإنجليزية لمعاني الآيات"_s,
                             u"Translation of the meanings of the Quran verses"_s),
                        {pick(kQuranTranslationAr, kQuranTranslationEn)}, book.quranEnSourceLine);
    }
    page << section(Kind::Fonts, pick(u"الخطوط"_s, u"Fonts"_s), {pick(kFontsAr, kFontsEn)});
    return page;
}

QString fontLicenceButtonLabel()
{
    return u"نص رخصة الخطوط"_s;
}

QStringList licenceAssets()
{
    return {u"fonts/OFL-scheherazadenew.txt"_s, u"fonts/OFL-amiri.txt"_s, u"fonts/OFL-ibmplexsansarabic.txt"_s,
            u"licences/LICENSE-references-1.txt"_s, u"licences/LICENSE-references-2.txt"_s};
}

QString licenceDialogText(const QStringList &licences)
{
    // By position in licenceAssets(): the MIT notices must go with the data they cover,
    // so each says which data that is.
    static const QStringList captions{
        {}, {}, {},
        u"The Arabic reference lines of every remembrance are taken from a public edition of the book's "
        u"footnotes, published under this licence:"_s,
        u"The English reference lines of the morning and evening remembrances are taken from a second public "
        u"edition, published under this licence; the Arabic reference lines of that chapter were checked "
        u"against it:"_s,
    };
    QStringList parts;
    for (qsizetype i = 0; i < licences.size(); ++i) {
        QString text = licences.at(i);
        // Files end with their own newlines; trim them so the gap is exactly one blank line.
        while (text.endsWith(u'\n') || text.endsWith(u'\r'))
            text.chop(1);
        const QString caption = captions.value(i);
        parts << (caption.isEmpty() ? text : caption + u"\n\n"_s + text);
    }
    return parts.join(u"\n\n"_s);
}
