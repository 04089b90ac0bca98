// The CSV file of a 100,000-row table (NAME, SIZE Kb, DIRECTORY): written
// by CsvTableLines and joined into its bytes, then read back into records
// as Table > Load reads it (platform::readCsvRecords), against a plain loop
// that quotes and joins the same cells and a plain split of every line, and
// of every field at the quotes. Both byte strings are compared before timing
// (the bench fails when they differ); the lines alone, before their
// conversion to Windows-1252 bytes, are timed too, and that conversion alone
// beside plain appends of the same (all ASCII) lines. Prints rows per second
// for each and the ratios (plain time over ours).
#include "apps/catalyx/engine/exports.h"
#include "apps/catalyx/engine/table_texts.h"
#include "platform/files.h"
#include "platform/text.h"

#include "bench/support/timing_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace catalyx;

namespace {

constexpr int kRows = 100000;

const FileTable& table()
{
    static const FileTable t = [] {
        FileTable t;
        t.setColumns({{"NAME", NAME, 1404}, {"SIZE Kb", SIZE, 996}, {"DIRECTORY", DIRECTORY, 3912}});
        for (int i = 0; i < kRows; ++i) {
            FileRow r;
            const std::string name = "file " + std::to_string(i) + (i % 7 == 0 ? " \"quoted\".txt" : ".dat");
            r.extKey = ExtensionKey(name);
            r.cells = {name, std::to_string(i % 4096), "/home/user/folder " + std::to_string(i / 200) + "/"};
            t.addRow(std::move(r));
        }
        return t;
    }();
    return t;
}

std::string ours() { return platform::joinLines(CsvTableLines(table())); }

// The same bytes by hand: every field quoted, quotes doubled, CR LF.
std::string plain()
{
    const FileTable& t = table();
    std::string out = "NAME,SIZE Kb,DIRECTORY\r\n";
    for (int r = 1; r <= t.rowCount(); ++r) {
        for (int c = 1; c <= 3; ++c) {
            out += c > 1 ? ",\"" : "\"";
            for (const char ch : t.cell(r, c)) {
                if (ch == '"')
                    out += '"';
                out += ch;
            }
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

std::size_t readOurs(const std::string& text)
{
    std::size_t n = 0;
    const auto records = platform::readCsvRecords(text).records;
    for (std::size_t i = 1; i < records.size(); ++i)
        if (records[i].size() >= 3)
            n += records[i][0].size();
    return n;
}

std::size_t readPlain(const std::string& text)
{
    const std::vector<std::string> lines = platform::splitRawLines(text);
    std::size_t n = 0;
    std::vector<std::string> fields;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        fields.clear();
        std::string field;
        bool in = false;
        for (std::size_t k = 0; k < l.size(); ++k) {
            if (l[k] != '"') {
                if (in)
                    field += l[k];
                continue;
            }
            if (in && k + 1 < l.size() && l[k + 1] == '"') {
                field += '"';
                ++k;
            } else if (in) {
                fields.push_back(std::move(field));
                field.clear();
                in = false;
            } else {
                in = true;
            }
        }
        if (fields.size() >= 3)
            n += fields[0].size();
    }
    return n;
}

void BM_WriteCsv(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ours());
}

// The lines alone, before their conversion to the file's bytes.
void BM_CsvLines(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CsvTableLines(table()));
}

const std::vector<std::string>& tableLines()
{
    static const std::vector<std::string> l = CsvTableLines(table());
    return l;
}

// The conversion alone: the lines joined into the file's bytes.
void BM_JoinLines(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::joinLines(tableLines()));
}

std::string joinPlain()
{
    std::size_t size = 0;
    for (const std::string& l : tableLines())
        size += l.size() + 2;
    std::string out;
    out.reserve(size);
    for (const std::string& l : tableLines()) {
        out += l;
        out += "\r\n";
    }
    return out;
}

void BM_JoinPlain(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(joinPlain());
}

void BM_WritePlain(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plain());
}

const std::string& fileText()
{
    static const std::string t = plain();
    return t;
}

void BM_ReadCsv(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readOurs(fileText()));
}

void BM_ReadPlain(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readPlain(fileText()));
}

BENCHMARK(BM_WriteCsv)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvLines)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePlain)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinLines)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinPlain)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCsv)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPlain)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (ours() != plain() || platform::joinLines(tableLines()) != joinPlain() || readOurs(fileText()) != readPlain(fileText())) {
        std::fprintf(stderr, "the CSV bytes or the read fields differ from the plain loop's\n");
        return 1;
    }
    benchsupport::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& s = reporter.seconds;
    if (s["BM_WriteCsv"] > 0 && s["BM_ReadCsv"] > 0)
        std::printf("write: %.0f rows/s (plain %.0f, ratio %.2f); read: %.0f rows/s (plain %.0f, ratio %.2f)\n",
                    kRows / s["BM_WriteCsv"], kRows / s["BM_WritePlain"], s["BM_WritePlain"] / s["BM_WriteCsv"],
                    kRows / s["BM_ReadCsv"], kRows / s["BM_ReadPlain"], s["BM_ReadPlain"] / s["BM_ReadCsv"]);
    if (s["BM_JoinLines"] > 0)
        std::printf("join: %.0f rows/s (plain %.0f, ratio %.2f)\n", kRows / s["BM_JoinLines"], kRows / s["BM_JoinPlain"],
                    s["BM_JoinPlain"] / s["BM_JoinLines"]);
    benchmark::Shutdown();
    return 0;
}
