// The three quantity calculations on a typical pick-up (bars calculated, finishes set), measured
// from the filled window model to the finished sheet in the print form.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/CalcSBs.h"
#include "calc/CalcUJS.h"
#include "calc/CalcYoH.h"
#include "platform/services.h"

namespace {

// Counts the messages; a typical pick-up draws none, and nothing else is asked.
class QuietServices : public vcl::Services {
  public:
    // Run checks this after its loop. Because it counts across all iterations, a single message in
    // any pass marks the whole benchmark as failed.
    int messages = 0;
    void ShowMessage(const std::string&) override { ++messages; }
    bool Ask(const std::string&, vcl::QuestionKind) override { return false; }
    std::optional<std::string> InputBox(const vcl::InputBoxRequest&) override { return {}; }
    std::optional<std::string> OpenFile(const vcl::OpenDialogRequest&) override { return {}; }
    bool PrinterSetup() override { return false; }
    vcl::Printer* PrinterDevice() override { return nullptr; }
    void ProcessMessages() override {}
    std::unique_ptr<vcl::Process> StartProcess(const std::string&, const std::string&) override {
        return nullptr;
    }
    std::shared_ptr<const vcl::Picture> LoadPicture(const std::string&) override { return nullptr; }
    bool OpenDocument(const std::string&) override { return false; }
};

using Texts = std::vector<std::pair<vcl::Edit*, const char*>>;

// form and form2 are built with app, and members are initialised in declaration order, so app must
// stay declared above them.
struct Window {
    vcl::Application app;
    TForm1Design form{app};
    TForm2 form2{app};
    QuietServices services;

    // extra_marks lets a benchmark check menu items beyond the fixed set; all three benchmarks
    // here pass an empty list.
    explicit Window(const std::vector<vcl::MenuItem*>& extra_marks) {
        form.SetCaption("Mirvak：南町工事");
        form.ComboBox1.SetText("拾い1");
        const Texts texts = {
            {&form.REdit1, "12000"}, {&form.REdit2, "1500"}, {&form.REdit3, "1200"},
            {&form.REdit4, "600"},   {&form.REdit5, "50"},   {&form.REdit6, "100"},
            {&form.REdit7, "1500"},  {&form.REdit8, "250"},  {&form.REdit9, "300"},
            {&form.REdit10, "3000"}, {&form.REdit11, "600"}, {&form.REdit12, "200"},
            {&form.REdit13, "200"},  {&form.REdit14, "250"}, {&form.REdit15, "250"},
            {&form.REdit16, "150"},  {&form.REdit17, "100"}, {&form.REdit18, "70"}};
        // Each pair gives one REdit its typical text, so all 18 length fields are filled before
        // any calculation runs.
        for (const auto& [edit, text] : texts) edit->SetText(text);
        form.ComboBox2.SetText("吹付タイル");
        form.ComboBox3.SetText("打放補修");
        form.ComboBox4.SetText("笠木");
        form.YH_T.SetCaption("笠木");
        form.CB_H.SetCaption("化粧ブロック");
        form.CB_U.SetCaption("化粧ブロック");
        form.CB_T.SetCaption("笠木");
        for (vcl::MenuItem* m :
             {&form.S1, &form.N1001, &form.N4, &form.H1, &form.M1, &form.K3, &form.A1})
            m->SetChecked(true);
        for (vcl::MenuItem* m : extra_marks) m->SetChecked(true);
        form.CheckBox1.SetChecked(true);
        form.CheckBox2.SetChecked(true);
        form.CheckBox3.SetChecked(true);
        form.CheckBox6.SetChecked(true);
        // In CalcSBs, RG_BL and RG_HL become the main and distribution bar sizes of the bar
        // object.
        form.RG_BL.SetItemIndex(1);
        form.RG_HL.SetItemIndex(0);
        form.RG_TL.SetItemIndex(2);
        form.RG_YL.SetItemIndex(1);
    }
};

// The calculation is a template argument, so each benchmark gets its own Run that calls that
// calculation directly.
template <bool (*Calculation)(TForm1Design&, TForm2&, vcl::Services&)>
void Run(benchmark::State& state, Window& w) {
    for (auto _ : state) {
        Calculation(w.form, w.form2, w.services);
        // Marks the print form's line buffer as used, so the work writing the sheet counts in the
        // timing.
        benchmark::DoNotOptimize(w.form2.ListBox1.Items().data());
    }
    if (w.services.messages != 0) state.SkipWithError("the pick-up drew a message");
    // Reports how many lines the last pass left in the print form's list.
    state.counters["lines"] = static_cast<double>(w.form2.ListBox1.Count());
}

void BM_CalcYoH(benchmark::State& state) {
    Window w({});
    Run<CalcYoH>(state, w);
}

void BM_CalcSBs(benchmark::State& state) {
    Window w({});
    // These override the constructor's texts: L 3000, B 2000, Ha 300 and De 700. The block height
    // becomes 1000, and the concrete is 2000×1000×3000 mm³.
    w.form.B1.SetChecked(true);
    w.form.REdit1.SetText("3000");
    w.form.REdit7.SetText("2000");
    w.form.REdit2.SetText("300");
    w.form.REdit4.SetText("700");
    Run<CalcSBs>(state, w);
}

void BM_CalcUJS(benchmark::State& state) {
    Window w({});
    // Only these four fields and U2 change; every other field keeps the typical values set by
    // Window.
    w.form.U2.SetChecked(true);
    w.form.REdit7.SetText("600");
    w.form.REdit8.SetText("120");
    w.form.REdit9.SetText("120");
    w.form.REdit12.SetText("150");
    Run<CalcUJS>(state, w);
}

BENCHMARK(BM_CalcYoH);
BENCHMARK(BM_CalcSBs);
BENCHMARK(BM_CalcUJS);

}  // namespace

BENCHMARK_MAIN();
