#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// How a run of a list went, in a title and a few lines: "All 40 converted",
// "38 of 40 converted" with the failed files named and why, "None converted".
// The window's end alert, its notification and the command line say the same.
class ListSummary
{
    Q_DECLARE_TR_FUNCTIONS(ListSummary)

public:
    struct Failure
    {
        QString name;   // the source's file name
        QString reason; // the plain words of the failure; its first line is said
    };

    ListSummary(int converted, int total, const QList<Failure> &failures);

    bool allConverted() const { return total > 0 && converted == total; }
    QString title() const;
    // The failed files, a line each with its reason; empty when none failed.
    QString text() const;

    // Failed files named one by one; the rest are counted.
    static constexpr int namedAtMost = 8;

private:
    int converted = 0;
    int total = 0;
    QList<Failure> failures;
};
