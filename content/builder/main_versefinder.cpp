// Proposes corpus verses for the book's bracketed passages (or for a given text), for a
// reviewer to confirm into content/overlays/verses.json.
// Usage: nuralin_versefinder [--project DIR] (--item N | --all | TEXT)
#include "overlays.h"
#include "qurancorpus.h"
#include "textmarkup.h"
#include "versefinder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

void printProposals(const QuranCorpus &corpus, const VerseFinder &finder, const QString &passage,
                    const QString &confirmed)
{
    const QList<VerseFinder::Proposal> proposals = finder.propose(passage);
    for (const VerseFinder::Proposal &p : proposals) {
        const QStringList firstWords = corpus.words(p.surah, p.firstAyah);
        const QStringList lastWords = corpus.words(p.surah, p.lastAyah);
        out() << "  " << p.ref() << "  fromWord " << p.fromWord << "/" << firstWords.size() << "  toWord "
              << p.toWord << "/" << lastWords.size() << "  score " << QString::number(p.score, 'f', 3);
        if (!confirmed.isEmpty())
            out() << (confirmed == p.ref() ? "  = confirmed" : "");
        out() << "\n    starts: " << firstWords.mid(p.fromWord - 1, 6).join(u' ')
              << "\n    ends:   " << lastWords.mid(std::max(0, p.toWord - 6), std::min(6, p.toWord)).join(u' ') << '\n';
    }
    if (proposals.isEmpty())
        out() << "  no proposal\n";
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Proposes Quran verses for passages of the book."));
    parser.addHelpOption();
    const QCommandLineOption projectOption(QStringLiteral("project"), QStringLiteral("Project folder."),
                                           QStringLiteral("dir"), QStringLiteral(NURALIN_PROJECT_DIR));
    const QCommandLineOption itemOption(QStringLiteral("item"), QStringLiteral("Book item to examine."), QStringLiteral("id"));
    const QCommandLineOption allOption(QStringLiteral("all"), QStringLiteral("Every bracketed passage of the book."));
    parser.addOptions({projectOption, itemOption, allOption});
    parser.addPositionalArgument(QStringLiteral("text"), QStringLiteral("A passage to look up."));
    parser.process(app);

    const QDir root(parser.value(projectOption));
    QuranCorpus corpus;
    if (!corpus.load(root.filePath(QStringLiteral("content/node_modules/quran-json/dist/quran_en.json")))) {
        QTextStream(stderr) << corpus.error() << '\n';
        return 1;
    }
    const VerseFinder finder(corpus);

    if (!parser.positionalArguments().isEmpty()) {
        printProposals(corpus, finder, parser.positionalArguments().join(u' '), QString());
        return 0;
    }

    QStringList errors;
    Overlays overlays;
    overlays.load(root.filePath(QStringLiteral("content/overlays")), &errors);
    QFile source(root.filePath(QStringLiteral("content/source/book-ar.json")));
    if (!source.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "cannot read " << source.fileName() << '\n';
        return 1;
    }
    const int wanted = parser.value(itemOption).toInt();
    const QJsonArray chapters = QJsonDocument::fromJson(source.readAll()).object().value(u"chapters").toArray();
    for (const QJsonValue &c : chapters) {
        for (const QJsonValue &v : c.toObject().value(u"items").toArray()) {
            const int id = v.toObject().value(u"id").toInt();
            if (!parser.isSet(allOption) && id != wanted)
                continue;
            QString text = v.toObject().value(u"text").toString();
            for (const TextFix &fix : overlays.textFixes)
                if (fix.id == id)
                    text.replace(fix.find, fix.replace);
            QString error;
            const QList<TextMarkup::Bracket> brackets = TextMarkup::verseBrackets(text, &error);
            const QList<PassageRef> confirmed = overlays.passages.value(id);
            for (qsizetype k = 0; k < brackets.size(); ++k) {
                const QString inner = text.mid(brackets[k].open + 1, brackets[k].close - brackets[k].open - 1);
                out() << "item " << id << " passage " << k + 1 << ": " << inner.left(60) << (inner.size() > 60 ? "…" : "") << '\n';
                printProposals(corpus, finder, inner, k < confirmed.size() ? confirmed[k].ref : QString());
            }
            if (!error.isEmpty())
                out() << "item " << id << ": " << error << '\n';
        }
    }
    return 0;
}
