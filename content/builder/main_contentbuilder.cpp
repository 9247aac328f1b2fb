// Rebuilds assets/data/dalmeer.json from content/source, content/overlays and the Quran
// corpus. Usage: nuralin_contentbuilder [--project DIR] [--out FILE] [--check] [--report]
#include "bookbuilder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds the shipped book from its sources."));
    parser.addHelpOption();
    const QCommandLineOption projectOption(QStringLiteral("project"), QStringLiteral("Project folder."),
                                           QStringLiteral("dir"), QStringLiteral(NURALIN_PROJECT_DIR));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Output file (default assets/data/dalmeer.json)."),
                                       QStringLiteral("file"));
    const QCommandLineOption checkOption(QStringLiteral("check"),
                                         QStringLiteral("Write nothing; fail when the output file differs."));
    const QCommandLineOption reportOption(QStringLiteral("report"), QStringLiteral("Print how each verse passage matched."));
    parser.addOptions({projectOption, outOption, checkOption, reportOption});
    parser.process(app);

    QTextStream err(stderr);
    const QString project = parser.value(projectOption);
    const QString out = parser.isSet(outOption) ? parser.value(outOption)
                                                : QDir(project).filePath(QStringLiteral("assets/data/dalmeer.json"));
    BookBuilder builder(BookBuilder::defaultPaths(project));
    const bool ok = builder.build();
    if (parser.isSet(reportOption))
        for (const QString &line : builder.report())
            QTextStream(stdout) << line << '\n';
    if (!ok) {
        for (const QString &e : builder.errors())
            err << "error: " << e << '\n';
        return 1;
    }

    if (parser.isSet(checkOption)) {
        QFile existing(out);
        if (!existing.open(QIODevice::ReadOnly) || existing.readAll() != builder.output()) {
            err << out << " is not what the sources build; run nuralin_contentbuilder\n";
            return 1;
        }
        return 0;
    }
    QSaveFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(builder.output()) != builder.output().size() || !file.commit()) {
        err << "cannot write " << out << '\n';
        return 1;
    }
    err << "wrote " << out << " (" << builder.output().size() << " bytes)\n";
    return 0;
}
