/*
 * Builds one JSON object per row of the choice table, gathers them in memory and writes the text
 * in a single call, with the exit status reporting a short write.
 */
#include "choicetable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

// Writes every row of the table of choices to standard output as a JSON array.
int main()
{
    using ChoiceTable::Kind;
    QJsonArray rows;
    for (const ChoiceTable::Choice &choice : ChoiceTable::rows()) {
        // Any kind other than Container or Video comes out as "audio", so a new Kind needs its own
        // branch here.
        const char *kind = choice.kind == Kind::Container ? "container"
                           : choice.kind == Kind::Video   ? "video"
                                                          : "audio";
        // Nesting is kept: levels of {a, b} and {c} become [["a","b"],["c"]], and a choice without
        // levels gets [].
        QJsonArray levels;
        for (const QStringList &level : choice.levels)
            levels.append(QJsonArray::fromStringList(level));
        rows.append(QJsonObject{
            {"kind", QLatin1String(kind)},
            {"label", choice.label},
            {"extension", choice.extension},
            {"options", QJsonArray::fromStringList(choice.options)},
            {"encodes", choice.encodes},
            {"multiThreaded", choice.multiThreaded},
            {"offered", choice.offered},
            {"levels", levels},
        });
    }
    const QByteArray json = QJsonDocument(rows).toJson();
    // The size is in bytes of UTF-8, not characters, so it matches the count fwrite returns.
    const size_t written = std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return written == size_t(json.size()) ? 0 : 1;
}
