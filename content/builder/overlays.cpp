#include "overlays.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

QJsonObject readObject(const QDir &dir, const QString &name, QStringList *errors)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        errors->append(QStringLiteral("%1: cannot read").arg(file.fileName()));
        return {};
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (!doc.isObject()) {
        errors->append(QStringLiteral("%1: %2").arg(file.fileName(), error.errorString()));
        return {};
    }
    return doc.object();
}

PassageRef passageFrom(const QJsonObject &o)
{
    PassageRef p;
    p.ref = o.value(u"ref").toString();
    p.fromWord = o.value(u"fromWord").toInt();
    p.toWord = o.value(u"toWord").toInt();
    p.basmala = o.value(u"basmala").toBool();
    return p;
}

} // namespace

bool Overlays::load(const QString &folder, QStringList *errors)
{
    const qsizetype errorsBefore = errors->size();
    const QDir dir(folder);

    book = readObject(dir, QStringLiteral("book.json"), errors);
    book.remove(u"_about");
    contentVersion = book.take(u"contentVersion").toString();
    reviewSourceTemplate = book.take(u"reviewSource").toString();
    quranEnDescription = book.take(u"quranEnDescription").toString();
    if (contentVersion.isEmpty() || !reviewSourceTemplate.contains(u"%1") || quranEnDescription.isEmpty())
        errors->append(QStringLiteral("book.json: contentVersion, reviewSource (with %1) and quranEnDescription are required"));

    names = readObject(dir, QStringLiteral("names.json"), errors);
    names.remove(u"_about");

    const QJsonObject titles = readObject(dir, QStringLiteral("titles-en.json"), errors).value(u"chapters").toObject();
    for (auto it = titles.begin(); it != titles.end(); ++it)
        titlesEn.insert(it.key().toInt(), it.value().toString());

    const QJsonObject fixes = readObject(dir, QStringLiteral("corrections.json"), errors);
    for (const QJsonValue &v : fixes.value(u"titles").toArray()) {
        const QJsonObject o = v.toObject();
        titleFixes.append({o.value(u"num").toInt(), o.value(u"from").toString(), o.value(u"to").toString()});
    }
    for (const QJsonValue &v : fixes.value(u"repeats").toArray()) {
        const QJsonObject o = v.toObject();
        repeatFixes.append({o.value(u"id").toInt(), o.value(u"from").toInt(), o.value(u"to").toInt()});
    }
    for (const QJsonValue &v : fixes.value(u"texts").toArray()) {
        const QJsonObject o = v.toObject();
        textFixes.append({o.value(u"id").toInt(), o.value(u"find").toString(), o.value(u"replace").toString()});
    }

    const QJsonObject verses = readObject(dir, QStringLiteral("verses.json"), errors);
    for (const QJsonValue &v : verses.value(u"items").toArray()) {
        const QJsonObject o = v.toObject();
        QList<PassageRef> list;
        for (const QJsonValue &p : o.value(u"passages").toArray())
            list.append(passageFrom(p.toObject()));
        const int id = o.value(u"id").toInt();
        if (passages.contains(id))
            errors->append(QStringLiteral("verses.json: item %1 listed twice").arg(id));
        passages.insert(id, list);
    }

    const QJsonObject refs = readObject(dir, QStringLiteral("references.json"), errors);
    for (const QJsonValue &v : refs.value(u"mends").toArray()) {
        const QJsonObject o = v.toObject();
        const ReferenceMend mend{o.value(u"id").toInt(), o.value(u"find").toString(), o.value(u"replace").toString()};
        if (mend.find.isEmpty() || mend.replace.isEmpty() || o.value(u"why").toString().isEmpty())
            errors->append(QStringLiteral("references.json: the mend of item %1 needs find, replace and why").arg(mend.id));
        referenceMends.append(mend);
    }
    for (const QJsonValue &v : refs.value(u"lines").toArray()) {
        const QJsonObject o = v.toObject();
        ReferenceMove move;
        move.id = o.value(u"id").toInt();
        move.line = o.value(u"line").toString();
        const QString to = o.value(u"to").toString();
        if (to == u"fadl")
            move.to = ReferenceMove::To::Virtue;
        else if (to != u"none")
            errors->append(QStringLiteral("references.json: item %1: \"to\" must be \"none\" or \"fadl\"").arg(move.id));
        if (move.line.isEmpty() || o.value(u"why").toString().isEmpty())
            errors->append(QStringLiteral("references.json: the line entry of item %1 needs line and why").arg(move.id));
        referenceMoves.append(move);
    }

    const QJsonObject extrasFile = readObject(dir, QStringLiteral("extras.json"), errors);
    for (const QJsonValue &v : extrasFile.value(u"sections").toArray()) {
        const QJsonObject o = v.toObject();
        ExtraSection section;
        section.key = o.value(u"key").toString();
        section.title = o.value(u"title").toString();
        section.titleEn = o.value(u"titleEn").toString();
        section.note = o.value(u"note").toString();
        section.noteEn = o.value(u"noteEn").toString();
        for (const QJsonValue &iv : o.value(u"items").toArray()) {
            const QJsonObject io = iv.toObject();
            ExtraItem item;
            item.id = io.value(u"id").toInt();
            item.fromBook = io.value(u"fromBook").toInt();
            item.verses = passageFrom(io);
            item.begins = io.value(u"begins").toString();
            section.items.append(item);
        }
        extras.append(section);
    }
    const QJsonObject pronunciation = readObject(dir, QStringLiteral("pronunciation.json"), errors);
    for (const QJsonValue &v : pronunciation.value(u"none").toArray()) {
        const QJsonObject o = v.toObject();
        const int id = o.value(u"id").toInt();
        const QString why = o.value(u"why").toString();
        if (why.isEmpty() || noPronunciation.contains(id))
            errors->append(QStringLiteral("pronunciation.json: item %1 needs one entry with a why").arg(id));
        noPronunciation.insert(id, why);
    }
    for (const QJsonValue &v : pronunciation.value(u"reading").toArray()) {
        const QJsonObject o = v.toObject();
        const ReadingMend mend{o.value(u"id").toInt(), o.value(u"find").toString(), o.value(u"replace").toString(),
                               o.value(u"times").toInt(1)};
        if (mend.find.isEmpty() || o.value(u"why").toString().isEmpty())
            errors->append(QStringLiteral("pronunciation.json: the reading of item %1 needs find and why").arg(mend.id));
        readingMends.append(mend);
    }
    for (const QJsonValue &v : pronunciation.value(u"quotedOnly").toObject().value(u"ids").toArray())
        quotedOnly.insert(v.toInt());
    for (const QJsonValue &v : pronunciation.value(u"rootInitial").toArray())
        rootInitial.insert(v.toString());
    return errors->size() == errorsBefore;
}
