/*
 * Hands out the file each print job writes: Notice records a newly chosen name and where its
 * numbers come from, ForNextJob and Proposal then give out that name or its next free numbered
 * form.
 */
#include "platform/qt/output_file_names.h"

#include <QFileInfo>
#include <algorithm>

namespace vclqt {

namespace {

// "sheet.pdf" -> "sheet-3.pdf"; a name without ".pdf" gets the number at its end.
QString NumberedFileName(const QString& base, int number) {
    // Number 1 is the chosen name itself.
    if (number == 1) return base;
    const QString suffix = QStringLiteral("-") + QString::number(number);
    // The ending check ignores case, so "Sheet.PDF" becomes "Sheet-2.PDF", its own ending kept.
    if (base.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return base.left(base.size() - 4) + suffix + base.right(4);
    return base + suffix;
}

}  // namespace

// A file written in this run and picked again continues the numbers it belongs to.
void OutputFileNames::Notice(const QString& current) {
    // A name this object gave out last is not a new choice.
    if (current == given_) return;
    const auto known = written_.constFind(current);
    // A name not written in this run starts its own numbers at 1.
    const Place place = known != written_.cend() ? *known : Place{current, 1};
    base_ = place.base;
    picked_ = current;
    picked_number_ = place.number;
    given_ = current;
}

int OutputFileNames::NextFreeNumber() const {
    // With 3 the highest written for the base, the search starts at 4 and goes on to 5 if the file
    // numbered 4 exists.
    int number = last_used_.value(base_, 1) + 1;
    while (QFileInfo::exists(NumberedFileName(base_, number))) ++number;
    return number;
}

QString OutputFileNames::ForNextJob(const QString& current) {
    if (current.isEmpty()) return {};
    Notice(current);
    const int number = picked_.isEmpty() ? NextFreeNumber() : picked_number_;
    const QString file = picked_.isEmpty() ? NumberedFileName(base_, number) : picked_;
    picked_.clear();
    int& last = last_used_[base_];
    last = std::max(last, number);
    written_.insert(file, Place{base_, number});
    given_ = file;
    return file;
}

QString OutputFileNames::Proposal(const QString& current) {
    if (current.isEmpty()) return {};
    Notice(current);
    given_ = picked_.isEmpty() ? NumberedFileName(base_, NextFreeNumber()) : picked_;
    return given_;
}

}  // namespace vclqt
