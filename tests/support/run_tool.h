// Runs a command-line tool for a test and gives its output, for the tests that read files back with
// other programs (poppler's pdftotext, pdfimages, pdfinfo).
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The program's standard output, or empty when it could not run, did not finish within
// timeout_ms or ended with a status other than 0.
inline QString RunTool(const QString& program, const QStringList& args, int timeout_ms) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(timeout_ms) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
