/*
 * Handles a test's printer setup dialogs in order. WhenPrintDialogs sizes `seen` to the choices
 * and chains one WhenModal handler per dialog. ActOn records what the dialog shows, applies the
 * choice and presses OK. A QuestionAnswerer lives through that click, so any question box the
 * dialog raises gets はい. The choices are held in a shared_ptr that each chained lambda copies, so
 * they outlive the caller, while `seen` is captured by reference.
 */
#include "print_dialog_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "test_support.h"

namespace qttest {

namespace {

// While it lives, answers はい to every question box that opens, noting its text.
class QuestionAnswerer {
  public:
    // The 10 ms timer keeps firing inside the event loop of any box opened during the OK click. It
    // clicks Yes when the box has one and rejects it otherwise. `asked` is captured by reference,
    // so it must outlive the answerer.
    explicit QuestionAnswerer(QStringList& asked) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [&asked] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            asked << box->text();
            box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->reject();
        });
        timer_.start();
    }

  private:
    QTimer timer_;
};

void ActOn(QWidget* modal, PrintDialogSeen& seen, const PrintDialogChoice& choice) {
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    if (!dialog) {
        ADD_FAILURE() << "not a printer setup dialog: " << modal->metaObject()->className();
        modal->close();
        return;
    }
    // The printer list and file field are found by the object names the dialog gives them. Without
    // all three widgets the dialog is rejected rather than left open.
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    if (!printers || !file || !buttons) {
        ADD_FAILURE() << "the dialog has no printer list, file name or buttons";
        dialog->reject();
        return;
    }
    // Recorded before any change, so `seen` shows the dialog as it opened.
    seen.shown = true;
    seen.output = printers->currentText();
    seen.file = file->text();
    seen.file_enabled = file->isEnabled();
    if (!choice.output.isEmpty()) {
        const int index = printers->findText(choice.output);
        EXPECT_GE(index, 0) << "no entry " << choice.output.toStdString();
        printers->setCurrentIndex(index);
    }
    if (!choice.file.isEmpty()) file->setText(choice.file);
    const QuestionAnswerer answerer(seen.questions);
    buttons->button(QDialogButtonBox::Ok)->click();
    // Rejecting a dialog that is still open lets the test go on instead of waiting on it.
    if (dialog->isVisible()) {
        ADD_FAILURE() << "the dialog stayed open";
        dialog->reject();
    }
}

// Only one handler is registered at a time, and the next one only after dialog i is handled, so
// dialog i always gets choices[i]. Once the choices run out, no more handlers are added.
void WhenPrintDialog(std::vector<PrintDialogSeen>& seen,
                     std::shared_ptr<const std::vector<PrintDialogChoice>> choices, size_t i) {
    if (i >= choices->size()) return;
    WhenModal([&seen, choices, i](QWidget* modal) {
        ActOn(modal, seen[i], (*choices)[i]);
        WhenPrintDialog(seen, choices, i + 1);
    });
}

}  // namespace

void WhenPrintDialogs(std::vector<PrintDialogSeen>& seen, std::vector<PrintDialogChoice> choices) {
    seen.assign(choices.size(), PrintDialogSeen{});
    WhenPrintDialog(seen,
                    std::make_shared<const std::vector<PrintDialogChoice>>(std::move(choices)), 0);
}

}  // namespace qttest
