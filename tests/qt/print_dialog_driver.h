// Acts on the printer setup dialogs of a test as a user would: notes what each one shows when it
// opens, chooses an output (or keeps the one in view) and presses OK, answering はい to a question
// the dialog asks then.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace qttest {

// The entry of the dialog's printer list for printing to a PDF file.
inline const QString kFileOutput = QStringLiteral("PDF ファイルに出力");

struct PrintDialogChoice {
    QString output;  // a queue or kFileOutput; empty keeps the entry in view
    QString file;    // typed as the output file when not empty
};

struct PrintDialogSeen {
    bool shown = false;
    QString output;  // the entry of the printer list in view when the dialog opened
    QString file;    // the output file then
    bool file_enabled = false;
    QStringList questions;  // what was asked when OK was pressed
};

// The next dialogs, one after another: the i-th gets choices[i] and fills seen[i]. `seen` is
// resized to the choices and must outlive the dialogs.
void WhenPrintDialogs(std::vector<PrintDialogSeen>& seen, std::vector<PrintDialogChoice> choices);

}  // namespace qttest
