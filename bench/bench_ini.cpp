// INI load and save of a property file of 1,000 pick-ups with 43 keys each (about 2 MB of CP932),
// next to reading the same bytes and writing them back raw in the same way.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/codec.h"
#include "platform/ini_file.h"
#include "platform/text_file.h"

namespace {

// The keys of a pick-up and a typical value of each.
const char* const kRecord[][2] = {
    {"延長さ", "12500"},
    {"仕上高表", "1800"},
    {"仕上高裏", "1500"},
    {"根入長", "400"},
    {"均しｺﾝ", "50"},
    {"砕石", "100"},
    {"ﾍﾞｰｽ幅", "1200"},
    {"幅", "250"},
    {"ﾍﾞｰｽ厚", "300"},
    {"歩掛", "70"},
    {"表面仕上", "コンクリート打放し"},
    {"裏面仕上", "モルタル金ごて押さえ"},
    {"天端仕上", "面木共　打放し"},
    {"水抜有無", "1"},
    {"水抜Ｐ", "3000"},
    {"ＣＢ有無", "1"},
    {"ＣＢ表面", "化粧ブロック"},
    {"ＣＢ裏面", "目地押さえ"},
    {"ＣＢ天端", "笠木ブロック"},
    {"ＣＢＨ", "800"},
    {"ＣＢＷ", "150"},
    {"ＣＢ笠木", "0"},
    {"鉄筋", "1"},
    {"ベＰ", "200"},
    {"縦Ｐ", "250"},
    {"配Ｐ", "300"},
    {"横Ｐ", "300"},
    {"べ筋", "1"},
    {"縦筋", "2"},
    {"配筋", "0"},
    {"横筋", "1"},
    {"ベ複", "0"},
    {"立複", "1"},
    {"根切要項", "2"},
    {"埋戻し土", "1"},
    {"地業出幅", "3"},
    {"根入差", "1"},
    {"簡易山止", "0"},
    {"下地種類", "4"},
    {"Level有無", "1"},
    {"Level差", "150"},
    {"ベース", "0"},
    {"Ｕ字溝", "0"},
};

// Finish names and remarks as estimators type them, so a record is about 2 KB as in real files.
const char* const kFinishes[] = {
    "コンクリート打放し　型枠合板　面取り２０㎜共　補修共",
    "モルタル金ごて押さえ　厚２０㎜　目地切り＠３０００共",
    "化粧型枠（リブ付き）　剥離剤塗布共　打継目地シール共",
    "防水モルタル塗り　厚１５㎜　下地清掃・吸水調整材共",
};

std::string SectionName(int s) {
    return "Ｌ型擁壁　第" + std::to_string(s + 1) + "工区　北側　延長区間ＮＯ．" +
           std::to_string(s * 7 % 100);
}

std::string MakeFile() {
    std::string utf8;
    for (int s = 0; s < 1000; ++s) {
        utf8 += '[';
        utf8 += SectionName(s);
        utf8 += "]\r\n";
        int k = 0;
        for (const auto& kv : kRecord) {
            utf8 += kv[0];
            utf8 += '=';
            if (kv[1][0] > '9' || ++k % 2 == 0) {
                utf8 += kFinishes[(s + k) % 4];
                utf8 += "（第" + std::to_string(s + 1) + "工区）";
            } else {
                utf8 += kv[1];
            }
            utf8 += "\r\n";
        }
        utf8 += "\r\n";
    }
    return vcl::EncodeCp932(utf8);
}

struct Fixture {
    std::string dir;
    std::string path;
    std::string bytes;
    Fixture() {
        std::string pattern = std::filesystem::temp_directory_path() / "mirvak-bench-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        dir = pattern;
        path = dir + "/物件.Fa1";
        bytes = MakeFile();
        std::string error;
        if (!vcl::WriteFileAtomically(path, bytes, error)) std::abort();
    }
    ~Fixture() { std::filesystem::remove_all(dir); }
};

Fixture& Data() {
    static Fixture f;
    return f;
}

// Raw: read the whole file, write it back the way UpdateFile does (temporary, fsync, rename).
void BM_RawReadWrite(benchmark::State& state) {
    Fixture& f = Data();
    for (auto _ : state) {
        std::string bytes, error;
        if (!vcl::ReadFileBytes(f.path, bytes, error)) state.SkipWithError(error.c_str());
        if (!vcl::WriteFileAtomically(f.path, bytes, error)) state.SkipWithError(error.c_str());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
    state.counters["file_bytes"] = static_cast<double>(f.bytes.size());
}
BENCHMARK(BM_RawReadWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

// Raw without the durability: fread of the whole file, fwrite over it in place.
void BM_RawReadWriteNoSync(benchmark::State& state) {
    Fixture& f = Data();
    for (auto _ : state) {
        std::string bytes(f.bytes.size(), '\0');
        std::FILE* in = std::fopen(f.path.c_str(), "rb");
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
        std::fclose(in);
        std::FILE* out = std::fopen(f.path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_RawReadWriteNoSync)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a pick-up save does: load the file, write one record's 43 keys, save it.
void BM_IniLoadSave(benchmark::State& state) {
    Fixture& f = Data();
    for (auto _ : state) {
        vcl::IniFile ini(f.path);
        for (const auto& kv : kRecord) ini.WriteString(SectionName(500), kv[0], kv[1]);
        const vcl::SaveResult r = ini.UpdateFile();
        if (!r.ok) state.SkipWithError(r.error.c_str());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_IniLoadSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// The INI work alone, without the file system: parse the bytes and write them back.
void BM_IniParseSerialize(benchmark::State& state) {
    Fixture& f = Data();
    for (auto _ : state) {
        const vcl::IniFile ini = vcl::IniFile::FromBytes(f.bytes);
        std::string out = ini.Serialize();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_IniParseSerialize)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
