// PrintSheet and PrintBitmap: one quantity sheet as one printed page with its structure picture.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/filesys.h"
#include "print/PrnSys_form.h"
#include "print/PrnSys_layout.h"

namespace {

constexpr const char* kNoPictureData = "画像データが見つからないようです";
constexpr const char* kNoImage = "表示画像がありません";
constexpr const char* kPrintFont = "ＭＳ 明朝";
constexpr int kPrintPoints = 12;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Clamps a 64-bit device coordinate into the int range rather than letting the conversion wrap: a
// value above INT_MAX becomes INT_MAX.
int ToPixel(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// The printer's two axes as read before the job.
struct Device {
    prnsys::DeviceAxis x;
    prnsys::DeviceAxis y;

    // Reads resolution, scale and physical offset once, so every coordinate on the page is
    // converted with the same values; both axes use the one scale percent.
    explicit Device(const vcl::Printer& printer) {
        const int scale = printer.ScalePercent();
        x = {printer.DpiX(), scale, printer.PhysicalOffsetX()};
        y = {printer.DpiY(), scale, printer.PhysicalOffsetY()};
    }
    int X(int v) const { return ToPixel(prnsys::PageToDevice(v, x)); }
    int Y(int v) const { return ToPixel(prnsys::PageToDevice(v, y)); }
};

// Ends the job when the page is done or when drawing it fails, with the pen black and the brush
// white as every job leaves them.
class JobEnd {
  public:
    explicit JobEnd(vcl::Printer& printer) : printer_(printer) {}
    // Runs on every way out of the block that follows a successful BeginDoc, including an
    // exception from a drawing call, so each started job gets its EndDoc.
    ~JobEnd() {
        printer_.SetPenColor(kBlack);
        printer_.SetBrushColor(kWhite);
        printer_.EndDoc();
    }
    JobEnd(const JobEnd&) = delete;
    JobEnd& operator=(const JobEnd&) = delete;

  private:
    vcl::Printer& printer_;
};

}  // namespace

void PrintBitmap(vcl::Printer& printer, vcl::Services& services, int left, int top, int right,
                 int bottom, const vcl::Picture& picture) {
    // A picture with no size, as loaded from a file holding no valid image, is not stretched; a
    // message is shown instead and the page prints without it.
    if (picture.width <= 0 || picture.height <= 0) {
        services.ShowMessage(kNoImage);
        return;
    }
    printer.StretchPicture(left, top, right, bottom, picture);
}

bool TForm2::PrintSheet() {
    // Without services or owner nothing is shown and nothing is printed.
    if (!services_ || !owner_) return false;
    vcl::Services& services = *services_;

    const std::optional<int> kind = owner_->PrintStructureKind();
    // With no structure kind, kind 0 is asked for a name. An empty name means no picture is looked
    // up, which leads to the message below.
    const std::string file_name = prnsys::PictureFileName(kind.value_or(0));
    std::shared_ptr<const vcl::Picture> picture;
    if (!file_name.empty()) {
        const std::string found = vcl::FindFileNoCase(Edit2.Text(), file_name);
        if (!found.empty()) picture = services.LoadPicture(found);
    }
    if (!picture) {
        services.ShowMessage(kNoPictureData);
        // A missing picture is reported but counts as handled: true, and no print job is started.
        return true;
    }

    vcl::Printer* printer = services.PrinterDevice();
    if (!printer) {
        services.ShowMessage("印刷できるプリンタがありません");
        return false;
    }
    // The frame is converted before BeginDoc, from the device values read here.
    const Device device(*printer);
    const prnsys::PageRect& f = prnsys::kPictureFrame;
    const int frame_left = device.X(f.left), frame_top = device.Y(f.top);
    const int frame_right = device.X(f.right), frame_bottom = device.Y(f.bottom);

    std::string error;
    // Edit1's text becomes the job title; when the printer gives no reason, a fixed message is
    // shown instead.
    if (!printer->BeginDoc(Edit1.Text(), error)) {
        services.ShowMessage(error.empty() ? std::string("印刷を開始できません") : error);
        return false;
    }
    {
        const JobEnd end(*printer);
        printer->SetFont(kPrintFont, kPrintPoints);
        const int count = ListBox1.Count();
        auto write = [&](int i) {
            const prnsys::PagePoint p = prnsys::LinePlace(i, *kind);
            // A hand-edited sheet may be shorter than its header and labels: those lines are blank.
            printer->TextOut(device.X(p.x), device.Y(p.y), ListBox1.Item(i));
        };
        // The header lines are placed whatever the list holds. The total heading goes between them
        // and the quantity lines, which run to the list's end.
        for (int i = 0; i < prnsys::kFirstQuantityLine; ++i) write(i);
        printer->TextOut(device.X(prnsys::kTotalHeadingPlace.x),
                         device.Y(prnsys::kTotalHeadingPlace.y), prnsys::kTotalHeading);
        for (int i = prnsys::kFirstQuantityLine; i < count; ++i) write(i);

        // The frame rectangle is filled black first; the picture is then stretched over the same
        // rectangle.
        printer->SetPenColor(kBlack);
        printer->SetBrushColor(kBlack);
        printer->Rectangle(frame_left, frame_top, frame_right, frame_bottom);
        PrintBitmap(*printer, services, frame_left, frame_top, frame_right, frame_bottom, *picture);
    }
    // Also true when the picture had no size and only a message was printed in its place.
    return true;
}
