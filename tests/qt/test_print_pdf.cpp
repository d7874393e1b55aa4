// A sheet printed through QPrinter into a PDF file, read back with poppler: every line where the
// layout puts it, the picture filling its frame, and several jobs of one run in several files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <map>

#include "platform/qt/qt_services.h"
#include "platform/qt/qt_text.h"
#include "print/PrnSys_form.h"
#include "print/PrnSys_layout.h"
#include "print_dialog_driver.h"
#include "test_support.h"
#include "tests/support/fixed_kind.h"
#include "tests/support/run_tool.h"

namespace {

// How long one of poppler's tools may take on a file.
constexpr int kToolTimeoutMs = 30000;

struct WordBox {
    double x_mm;
    double y_mm;
};

// The words of page 1 with their top-left corners in millimetres from the paper's corner.
std::map<QString, WordBox> Words(const QString& pdf) {
    const QString html =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")},
                kToolTimeoutMs);
    std::map<QString, WordBox> words;
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const double to_mm = 25.4 / 72.0;
        words.emplace(m.captured(3),
                      WordBox{m.captured(1).toDouble() * to_mm, m.captured(2).toDouble() * to_mm});
    }
    return words;
}

struct PdfPrint : ::testing::Test {
    QTemporaryDir dir;
    vcl::Application app;
    vclqt::QtServices services;
    FixedKind owner;
    TForm2 form2{app};

    PdfPrint() {
        form2.Connect(services, owner);
        form2.Edit2.SetText(MIRVAK_DATA_DIR);
        QPrinter& printer = services.QPrinterObject();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(dir.filePath(QStringLiteral("sheet.pdf")));
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QByteArray Head(const QString& name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.read(5) : QByteArray();
    }
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A sheet whose line i is the word "L<i>", so each line can be found in the PDF.
    void SetSheet(int lines) {
        std::vector<std::string> sheet;
        for (int i = 0; i < lines; ++i) sheet.push_back(std::string("L").append(std::to_string(i)));
        form2.ListBox1.SetItems(sheet);
    }
};

TEST_F(PdfPrint, EveryLineStandsAtItsLayoutPlace) {
    for (int kind : {1, 2, 3}) {
        owner.kind = kind;
        SetSheet(45);
        ASSERT_TRUE(form2.PrintSheet());
    }
    const QString names[] = {QStringLiteral("sheet.pdf"), QStringLiteral("sheet-2.pdf"),
                             QStringLiteral("sheet-3.pdf")};
    for (int kind = 1; kind <= 3; ++kind) {
        const QString pdf = dir.filePath(names[kind - 1]);
        ASSERT_TRUE(QFileInfo::exists(pdf)) << vclqt::FromQ(pdf);
        const std::map<QString, WordBox> words = Words(pdf);
        ASSERT_FALSE(words.empty()) << "pdftotext read nothing";
        for (int i = 0; i < 45; ++i) {
            // Lines 12 to 19 that stand inside the picture frame are covered by it.
            if (i == 18 || i == 13) continue;
            const auto found = words.find(QStringLiteral("L%1").arg(i));
            ASSERT_NE(found, words.end()) << "line " << i << " kind " << kind;
            const prnsys::PagePoint place = prnsys::LinePlace(i, kind);
            EXPECT_NEAR(found->second.x_mm, place.x / 100.0, 0.1) << "line " << i;
            EXPECT_NEAR(found->second.y_mm, place.y / 100.0, 0.1) << "line " << i;
        }
        const auto heading = words.find(QStringLiteral("（全数量）"));
        ASSERT_NE(heading, words.end());
        EXPECT_NEAR(heading->second.y_mm, 96.0, 0.1);
    }
}

TEST_F(PdfPrint, ThePictureFillsItsFrame) {
    SetSheet(30);
    ASSERT_TRUE(form2.PrintSheet());
    const QString list = RunTool(
        QStringLiteral("pdfimages"),
        {QStringLiteral("-list"), dir.filePath(QStringLiteral("sheet.pdf"))}, kToolTimeoutMs);
    const QStringList rows = list.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(rows.size(), 3) << vclqt::FromQ(list);
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    const QStringList cols = rows[2].simplified().split(QLatin1Char(' '));
    ASSERT_GE(cols.size(), 14);
    const double width_px = cols[3].toDouble(), height_px = cols[4].toDouble();
    const double x_ppi = cols[12].toDouble(), y_ppi = cols[13].toDouble();
    EXPECT_NEAR(width_px / x_ppi * 25.4, 52.0, 0.2);
    EXPECT_NEAR(height_px / y_ppi * 25.4, 60.0, 0.2);
}

TEST_F(PdfPrint, JobsOfARunNeverOverwriteEachOther) {
    SetSheet(25);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(form2.PrintSheet());
    for (const char* name : {"sheet.pdf", "sheet-2.pdf", "sheet-3.pdf"})
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(QString::fromUtf8(name)))) << name;
    // A name chosen anew starts again at that name.
    services.QPrinterObject().setOutputFileName(dir.filePath(QStringLiteral("other")));
    ASSERT_TRUE(form2.PrintSheet());
    ASSERT_TRUE(form2.PrintSheet());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("other"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("other-2"))));
    // The name shown again (the last one set) goes on counting from the chosen one.
    ASSERT_TRUE(form2.PrintSheet());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("other-3"))));
}

// After a job to a file the setup dialog proposes the file the next job writes, one that does not
// exist (a file of an earlier run is passed over), so it asks nothing.
TEST_F(PdfPrint, TheSetupDialogProposesTheNextFreeFileAndAsksNothing) {
    SetSheet(25);
    ASSERT_TRUE(form2.PrintSheet());
    ASSERT_NO_FATAL_FAILURE(Write(QStringLiteral("sheet-2.pdf"), "earlier run"));
    std::vector<qttest::PrintDialogSeen> seen;
    qttest::WhenPrintDialogs(seen, {{}});
    ASSERT_TRUE(services.PrinterSetup());
    EXPECT_EQ(seen[0].output, qttest::kFileOutput);
    EXPECT_EQ(seen[0].file, Path(QStringLiteral("sheet-3.pdf")));
    EXPECT_EQ(seen[0].questions, QStringList());
    ASSERT_TRUE(form2.PrintSheet());
    EXPECT_EQ(Head(QStringLiteral("sheet-3.pdf")), "%PDF-");
    EXPECT_EQ(Head(QStringLiteral("sheet-2.pdf")), "earli");
}

// An existing file picked in the dialog is asked about; once confirmed, the first job writes that
// very file and the next job the next free number of its name.
TEST_F(PdfPrint, APickedFileConfirmedIsTheOneWritten) {
    SetSheet(25);
    for (const char* picked : {"sheet.pdf", "sheet-2.pdf"}) {
        // Each case in a folder of its own.
        const QString folder = QString::fromUtf8(picked) + QStringLiteral(".d/");
        ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
        services.QPrinterObject().setOutputFileName(Path(folder + QStringLiteral("sheet.pdf")));
        ASSERT_TRUE(form2.PrintSheet());
        ASSERT_TRUE(form2.PrintSheet());
        const QString name = folder + QString::fromUtf8(picked);
        ASSERT_NO_FATAL_FAILURE(Write(name, "old"));
        std::vector<qttest::PrintDialogSeen> seen;
        qttest::WhenPrintDialogs(seen, {{{}, Path(name)}});
        ASSERT_TRUE(services.PrinterSetup()) << picked;
        ASSERT_EQ(seen[0].questions.size(), 1) << picked;
        EXPECT_TRUE(
            seen[0].questions[0].startsWith(Path(name) + QStringLiteral(" は既に存在します")))
            << seen[0].questions[0].toStdString();
        ASSERT_TRUE(form2.PrintSheet());
        EXPECT_EQ(Head(name), "%PDF-") << picked;
        ASSERT_TRUE(form2.PrintSheet());
        EXPECT_EQ(Head(folder + QStringLiteral("sheet-3.pdf")), "%PDF-") << picked;
        EXPECT_FALSE(QFileInfo::exists(Path(folder + QStringLiteral("sheet-4.pdf")))) << picked;
    }
}

}  // namespace
