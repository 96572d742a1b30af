// Saving and opening a document: the version-4 stream of a document whose 24 entries hold the
// table bar's ten columns, written to memory, read back into a fresh document, and the whole
// round trip through an atomically replaced file.

#include "document/DocumentFile.h"

#include "document/KivraDoc.h"
#include "platform/Ui.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace
{
// Answers every message with OK; the benchmark writes into a folder of its own and expects none.
class QuietUi : public Ui
{
public:
    void SetStatusText(int, const std::string&) override {}
    bool SetClipboardText(const std::string&) override { return true; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

protected:
    MessageResult ShowMessage(const UiMessage&) override { return MessageResult::Ok; }
};

std::unique_ptr<CKivraDoc> TenColumnDocument(IndependentVariableList& list)
{
    auto doc = std::make_unique<CKivraDoc>(list);
    doc->OnNewDocument();
    for (int k = doc->EntryCount() - 1; k >= 0; --k)
    {
        doc->SetCurrent(k);
        doc->CreateTableColumns();
    }
    return doc;
}

void BM_StoreDocument(benchmark::State& state)
{
    IndependentVariableList list;
    auto doc = TenColumnDocument(list);
    for (auto _ : state)
    {
        Archive ar;
        StoreDocument(*doc, ar);
        benchmark::DoNotOptimize(ar.Bytes().data());
    }
}
BENCHMARK(BM_StoreDocument);

void BM_LoadDocument(benchmark::State& state)
{
    IndependentVariableList list;
    Archive out;
    StoreDocument(*TenColumnDocument(list), out);
    for (auto _ : state)
    {
        CKivraDoc doc(list);
        doc.OnNewDocument();
        Archive ar(out.Bytes());
        benchmark::DoNotOptimize(LoadDocument(doc, ar));
    }
}
BENCHMARK(BM_LoadDocument);

void BM_SaveAndOpenFile(benchmark::State& state)
{
    IndependentVariableList list;
    auto doc = TenColumnDocument(list);
    QuietUi ui;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("kivra-docfile-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "bench.kvd").string();
    for (auto _ : state)
    {
        SaveDocumentFile(*doc, path, ui);
        CKivraDoc opened(list);
        benchmark::DoNotOptimize(LoadDocumentFile(opened, path, ui));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveAndOpenFile);
} // namespace
