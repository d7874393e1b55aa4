/*
 * Turns the program's texts into the forms Qt's dialogs expect. MessageText changes every kind of
 * line break to LF. FileFilter splits a bar-separated filter into description and pattern pairs
 * and joins Qt's entries with ";;".
 */
#include "platform/qt/dialog_text.h"

#include <QStringList>
#include <vector>

#include "platform/qt/qt_text.h"

namespace vclqt {

QString MessageText(const std::string& text) {
    QString s = ToQ(text);
    // The order matters: LF CR goes first, so "a\n\rb" becomes "a\nb" rather than "a\n\nb". CR LF
    // follows, and only then a lone CR.
    s.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

namespace {

// An empty string gives one empty part, and "a||b" gives three parts.
std::vector<std::string> SplitBars(const std::string& s) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : s) {
        if (c == '|') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

}  // namespace

QString FileFilter(const std::string& filter) {
    if (filter.empty()) return {};
    const std::vector<std::string> parts = SplitBars(filter);
    QStringList entries;
    // With an odd part count, the last description has no patterns and gets "*". Example:
    // "Text|*.txt;*.log|All" gives "Text (*.txt *.log);;All (*)".
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        const QString description = ToQ(parts[i]).trimmed();
        QString patterns = i + 1 < parts.size() ? ToQ(parts[i + 1]).trimmed() : QString();
        if (patterns.isEmpty()) patterns = QStringLiteral("*");
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString inParens = QLatin1Char('(') + patterns + QLatin1Char(')');
        // The test runs after ";" has become a space, so "Pics (*.a *.b)|*.a;*.b" is kept as "Pics
        // (*.a *.b)".
        if (description.endsWith(inParens, Qt::CaseInsensitive))
            entries << description;
        else if (description.isEmpty())
            entries << inParens;
        else
            entries << description + QLatin1Char(' ') + inParens;
    }
    return entries.join(QStringLiteral(";;"));
}

}  // namespace vclqt
