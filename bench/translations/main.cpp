// What the start-up's choice of language costs: the time of the call, in a
// fresh process each run as at start-up, and what it adds to the resident
// memory, for a desktop in English and in several languages.
//
//   bench_translations [runs]

#include "translations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// Times one call by starting this same program again for each sample. The parent sets the language
// in the child's environment, the child measures the call and prints one line, and the parent
// gathers the lines into a Markdown table. The three space-separated fields of that line are the
// contract between once() and main().
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The label is six characters long, so "VmRSS:   12345 kB" leaves "12345 kB" after
        // trimming, and the first word is the number.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// One start: prints "microseconds kilobytes code".
int once(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Read after the application object exists, so that its own memory is not charged to the call.
    const qint64 before = residentKb();
    QElapsedTimer timer;
    timer.start();
    const QString code = Translations::useDesktopLanguages();
    const qint64 ns = timer.nsecsElapsed();
    // An empty code is printed as "en" because the parent would otherwise find two fields and drop
    // the run.
    std::printf("%.1f %lld %s\n", ns / 1000.0, residentKb() - before,
                code.isEmpty() ? "en" : qPrintable(code));
    return 0;
}

// Sorts its own copy and must not get an empty list. An even count averages the middle two: 1, 2,
// 3 and 10 give "2.5 (1.0–10.0)".
QString summary(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return QStringLiteral("%1 (%2–%3)")
        .arg(median, 0, 'f', 1)
        .arg(values.front(), 0, 'f', 1)
        .arg(values.back(), 0, 'f', 1);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--once") == 0)
        return once(argc, argv);
    QCoreApplication app(argc, argv);
    // Text that is not a number becomes 0 in atoi() and is raised to one run.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const QStringList desktops{QStringLiteral("C.UTF-8"), QStringLiteral("de_DE.UTF-8"),
                               QStringLiteral("pt_BR.UTF-8"), QStringLiteral("ru_RU.UTF-8"),
                               QStringLiteral("zh_CN.UTF-8")};
    QTextStream out(stdout);
    out << "| LANG | chosen | time of the call, µs: median (min–max) | resident memory added, kB "
           "|\n"
        << "| --- | --- | --- | --- |\n";
    for (const QString &lang : desktops) {
        std::vector<double> micros, kilobytes;
        QString chosen;
        for (int run = 0; run < runs; ++run) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // These variables take precedence over LANG, so an inherited one would give every row
            // the same language.
            for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
                environment.remove(QLatin1String(name));
            environment.insert(QStringLiteral("LANG"), lang);
            // Lets the child's QGuiApplication start without a display.
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            child.setProcessEnvironment(environment);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once")});
            child.waitForFinished(30000);
            const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
            // A child that crashed or ran out of time before printing its line is left out of the
            // figures here.
            if (fields.size() != 3)
                continue;
            micros.push_back(fields[0].toDouble());
            kilobytes.push_back(fields[1].toDouble());
            chosen = QString::fromLatin1(fields[2]);
        }
        // A language without a single usable run gets no row, which also keeps empty lists away
        // from summary().
        if (micros.empty())
            continue;
        out << "| " << lang << " | " << chosen << " | " << summary(micros) << " | "
            << summary(kilobytes) << " |\n";
    }
    return 0;
}
