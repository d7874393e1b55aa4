// End to end on real files: mirvak's continuous text output of a property of three pick-ups
// (kinds 1, 2, 1), written by its ﾃｷｽﾄ出力, printed by tovelbra through a QPrinter to PDF. One
// page per pick-up, the picture of each page's kind, line 0 without its digit.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <filesystem>
#include <memory>

#include "main_test_support.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_text.h"
#include "platform/testing/forwarding_printer.h"
#include "sheetprinter/tovelbra_program.h"
#include "tests/support/real_pictures.h"
#include "tests/support/run_tool.h"

namespace {

namespace fs = std::filesystem;

// The Qt printer the jobs go to; a base of its own, so that it exists before the printer that
// forwards to it.
struct PdfTarget {
    PdfTarget() {
        qprinter.setOutputFormat(QPrinter::PdfFormat);
        qprinter.setPageSize(QPageSize(QPageSize::A4));
    }
    QPrinter qprinter{QPrinter::HighResolution};
    vclqt::QtPrinter printer{qprinter};
};

// Every job into a PDF file of its own: job-1.pdf, job-2.pdf, ...
class PdfJobs : private PdfTarget, public vcl::testing::ForwardingPrinter {
  public:
    explicit PdfJobs(std::string folder)
        : ForwardingPrinter(PdfTarget::printer), folder_(std::move(folder)) {}
    bool BeginDoc(const std::string& title, std::string& error) override {
        titles.push_back(title);
        qprinter.setOutputFileName(
            vclqt::ToQ(folder_ + "/job-" + std::to_string(titles.size()) + ".pdf"));
        return ForwardingPrinter::BeginDoc(title, error);
    }

    std::vector<std::string> titles;

  private:
    std::string folder_;
};

// Scripted dialogs, real pictures, PDF jobs.
class PdfServices : public RealPictureServices {
  public:
    explicit PdfServices(const std::string& folder) : jobs(folder) {}
    vcl::Printer* PrinterDevice() override { return &jobs; }
    PdfJobs jobs;
};

// How long one of poppler's tools may take on a file.
constexpr int kToolTimeoutMs = 60000;

// The one image embedded in a PDF file, extracted losslessly.
QImage EmbeddedImage(const QString& pdf, const QString& prefix) {
    RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, prefix}, kToolTimeoutMs);
    QDir dir(QFileInfo(prefix).absolutePath());
    const QStringList found =
        dir.entryList({QFileInfo(prefix).fileName() + QStringLiteral("-*.png")}, QDir::Files);
    return found.size() == 1 ? QImage(dir.filePath(found[0])) : QImage();
}

// The mean difference of the colour channels of two images of one size (the PDF holds the
// picture compressed with losses). A very large value for images of different sizes.
double MeanDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 1e9;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

class PdfEndToEnd : public mt::OpenedProperty {};

TEST_F(PdfEndToEnd, ContinuousOutputOfThreePickUpsPrintsThreePagesWithTheirPictures) {
    for (const char* tool : {"pdfimages", "pdftotext", "pdfinfo"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    const char* pictures[] = {"擁壁１.bmp", "設備基礎.bmp", "Ｕ字側溝.bmp"};
    for (const char* p : pictures) fs::copy_file(mt::ShippedData(p), home.File(p));
    Open(mt::ThreePickUps());

    // mirvak writes the continuous output.
    F().Q1Click();
    ASSERT_TRUE(F().Q1.Checked());
    const std::string output = home.File("連続出力.txt");
    s.services.AnswerOpenFile(output);
    F().T1Click();
    ASSERT_TRUE(fs::exists(output));

    // tovelbra prints it, started in the folder of the pictures.
    fs::create_directory(home.File("pdf"));
    PdfServices services(home.File("pdf"));
    TovelbraProgram tovelbra(services);
    tovelbra.Start();
    tovelbra.ShowMainForm();
    services.AnswerOpenFile(output);
    tovelbra.Form1().Button1Click();
    services.AnswerPrinterSetup(true);
    services.AnswerPrinterSetup(true);
    tovelbra.Form1().Button2Click();
    EXPECT_EQ(services.Messages(), std::vector<std::string>{tovelbra::kFinishedMessage});
    EXPECT_TRUE(tovelbra.App().Terminated());
    EXPECT_EQ(services.jobs.titles, (std::vector<std::string>{"500", "500", "500"}));

    const int kinds[] = {0, 1, 0};  // the picture of each page: wall, base, wall
    for (int job = 1; job <= 3; ++job) {
        const QString pdf = vclqt::ToQ(home.File("pdf/job-" + std::to_string(job) + ".pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << job;
        EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {pdf}, kToolTimeoutMs)
                        .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
            << job;
        const QString text =
            RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")},
                    kToolTimeoutMs);
        EXPECT_TRUE(text.contains(QStringLiteral("【物件名：p】"))) << job;
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("【物件名：p】\\d"))))
            << job << " the marker's digit is not printed";

        const QImage embedded =
            EmbeddedImage(pdf, vclqt::ToQ(home.File("pdf/image-" + std::to_string(job))));
        const QImage want(vclqt::ToQ(home.File(pictures[kinds[job - 1]])));
        ASSERT_FALSE(embedded.isNull()) << job;
        ASSERT_EQ(embedded.size(), want.size()) << job;
        // Nearer its own picture than either other one.
        const double own = MeanDifference(embedded, want);
        EXPECT_LT(own, 1.0) << job;
        for (int k = 0; k < 3; ++k) {
            if (k == kinds[job - 1]) continue;
            EXPECT_GT(MeanDifference(embedded, QImage(vclqt::ToQ(home.File(pictures[k])))),
                      4 * own + 1.0)
                << job << " against " << pictures[k];
        }
    }
}

}  // namespace
