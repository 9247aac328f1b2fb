// nuralin_publish: makes the signing keys of the self-update, signs a release's
// manifest and checks a signed envelope, all offline.
#include "publisher.h"

#include "update/updateconfig.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>

#include <cstdio>

namespace {

// showUsage passes this text through QString::arg, so a percent sign followed by a digit is a
// place marker here, not literal text.
const char usage[] = R"(Usage:
  nuralin_publish keygen SECRET_KEY_FILE
      Makes an Ed25519 key pair. The secret key is written to SECRET_KEY_FILE, a new
      file readable by you alone (never inside the program's source tree); the public
      key is printed as 64 hexadecimal digits, the value of NURALIN_UPDATE_KEY_1 or
      NURALIN_UPDATE_KEY_2.
  nuralin_publish sign --key SECRET_KEY_FILE --version VERSION --windows INSTALLER
                       [--linux INSTALLER] [--notes TEXT | --notes-file FILE]
                       [--url-base URL] --out ENVELOPE_FILE
      Writes the signed envelope (the site's /nuralin/latest.json) for a release: the
      manifest names each installer by URL (default https://<download host>/nuralin/)
      and its file name, with its size and SHA-256 digest.
  nuralin_publish verify [--key PUBLIC_KEY_HEX]... ENVELOPE_FILE
      Reads an envelope as the program does, with the given public keys (by default
      the two this build carries). Exits 0 only when the program would accept it.
The context text and the download host are this build's: %1, %2.
)";

// Returns the exit status so that a command can end with "return fail(...)". Status 1 means the
// work failed; showUsage gives 2 for a wrong command line.
int fail(const QString &message)
{
    std::fprintf(stderr, "nuralin_publish: %s\n", qPrintable(message));
    return 1;
}

int showUsage()
{
    const UpdateConfig built = UpdateConfig::builtIn();
    // Both values go in with one arg() call, so a percent sign inside the context is not taken for
    // the second marker.
    std::fprintf(stderr, "%s", qPrintable(QString::fromUtf8(usage).arg(built.context, built.downloadHost)));
    return 2;
}

// The value after each occurrence of an option, and the words that are no option.
struct Arguments
{
    // A multi-hash keeps repeated options: verify accepts several --key values, and sign needs to
    // see repeats in order to refuse them.
    QMultiHash<QString, QString> options;
    QStringList words;
    bool ok = true;
};

// An unknown option, or a known one with nothing after it, clears ok, and the caller then shows
// the usage. With --key known, "--key K file" gives options {--key: K} and words [file].
Arguments split(const QStringList &args, const QStringList &known)
{
    Arguments result;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (!arg.startsWith(QLatin1String("--"))) {
            result.words << arg;
        } else if (known.contains(arg) && i + 1 < args.size()) {
            // The increment consumes the value, so it is not looked at again as a word or an
            // option, even when it starts with "--".
            result.options.insert(arg, args.at(++i));
        } else {
            result.ok = false;
        }
    }
    return result;
}

// Reads at most limit bytes. Only a file that cannot be opened gives nullopt; an empty file gives
// an empty array.
std::optional<QByteArray> readFile(const QString &path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(limit);
}

int keygen(const QStringList &args)
{
    // No option is known to keygen, so a word starting with "--" leads to the usage text and is
    // never taken as a file name.
    const Arguments a = split(args, {});
    if (!a.ok || a.words.size() != 1)
        return showUsage();
    const Publisher::KeyResult result = Publisher::makeKeyPair(a.words.first());
    if (result.failure)
        return fail(*result.failure);
    // The public key is the only thing keygen prints on standard output; failures go to standard
    // error, so the output can be captured as it is.
    std::printf("%s\n", qPrintable(result.publicKeyHex));
    return 0;
}

int sign(const QStringList &args)
{
    const Arguments a = split(args, {"--key", "--version", "--windows", "--linux", "--notes", "--notes-file",
                                     "--url-base", "--out"});
    const auto one = [&a](const char *name) { return a.options.values(QLatin1String(name)); };
    // Keep this list in step with the one given to split: an option added only there could be
    // repeated without being refused.
    for (const char *name : {"--key", "--version", "--windows", "--linux", "--notes", "--notes-file", "--url-base", "--out"}) {
        if (one(name).size() > 1)
            return showUsage();
    }
    if (!a.ok || !a.words.isEmpty() || one("--key").isEmpty() || one("--version").isEmpty()
        || one("--windows").isEmpty() || one("--out").isEmpty()
        || (!one("--notes").isEmpty() && !one("--notes-file").isEmpty()))
        return showUsage();

    Publisher::Release release;
    release.version = one("--version").first();
    release.windowsInstaller = one("--windows").first();
    // value(0) gives an empty string for an absent option. signRelease takes that as no Linux
    // installer, the default address or no notes.
    release.linuxInstaller = one("--linux").value(0);
    release.urlBase = one("--url-base").value(0);
    release.notes = one("--notes").value(0);
    if (!one("--notes-file").isEmpty()) {
        const std::optional<QByteArray> bytes = readFile(one("--notes-file").first(), 1 << 20);
        if (!bytes)
            return fail(QStringLiteral("cannot read %1").arg(one("--notes-file").first()));
        // Stateless makes a sequence cut off at the end of the file an error; otherwise the
        // decoder would hold it back for a next call.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // decode() returns a lazy result, and making a QString of it runs the conversion.
        // hasError() therefore has to be asked after this line.
        release.notes = QString(decoder.decode(*bytes)).trimmed();
        if (decoder.hasError())
            return fail(QStringLiteral("%1 is not UTF-8 text").arg(one("--notes-file").first()));
    }

    const Publisher::EnvelopeText result = Publisher::signRelease(release, one("--key").first());
    if (result.failure)
        return fail(*result.failure);
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed write
    // leaves an earlier envelope as it was.
    QSaveFile out(one("--out").first());
    if (!out.open(QIODevice::WriteOnly) || out.write(result.envelope) != result.envelope.size() || !out.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(out.fileName(), out.errorString()));
    return 0;
}

int verify(const QStringList &args)
{
    const Arguments a = split(args, {"--key"});
    if (!a.ok || a.words.size() != 1)
        return showUsage();
    QList<QByteArray> keys;
    for (const QString &hex : a.options.values(QStringLiteral("--key"))) {
        const QByteArray key = QByteArray::fromHex(hex.toLatin1());
        if (hex.size() != 64 || key.size() != 32)
            return fail(QStringLiteral("a public key is 64 hexadecimal digits: %1").arg(hex));
        keys.prepend(key); // values() lists the last first
    }
    if (keys.isEmpty()) {
        // A key slot of the build may be empty; such slots are skipped, so the list stays empty
        // only when no slot is filled.
        for (const QByteArray &key : UpdateConfig::builtIn().signingKeys) {
            if (!key.isEmpty())
                keys << key;
        }
        if (keys.isEmpty())
            return fail(QStringLiteral("this build carries no signing keys: give the public keys with --key"));
    }
    const std::optional<QByteArray> envelope = readFile(a.words.first(), 16 << 20);
    if (!envelope)
        return fail(QStringLiteral("cannot read %1").arg(a.words.first()));
    const Publisher::Verdict verdict = Publisher::verifyEnvelope(*envelope, keys);
    // The report is printed for a refused envelope as well, before the failure line, because it
    // holds the reason.
    for (const QString &line : verdict.report)
        std::printf("%s\n", qPrintable(line));
    if (!verdict.accepted)
        return fail(QStringLiteral("the program would refuse %1").arg(a.words.first()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // Taking the command off the list leaves the handlers only their own arguments. With no
    // command the name is empty, matches nothing below and ends in the usage text.
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    if (command == QLatin1String("keygen"))
        return keygen(args);
    if (command == QLatin1String("sign"))
        return sign(args);
    if (command == QLatin1String("verify"))
        return verify(args);
    return showUsage();
}
