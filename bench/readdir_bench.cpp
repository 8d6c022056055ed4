// The floor for listing the large folder: plain readdir and fnmatch, sorted, with nothing of Qt.
#include "largefolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <dirent.h>
#include <fnmatch.h>

namespace {

std::vector<std::string> matchingFiles(const std::string& folder, const char* pattern)
{
    std::vector<std::string> names;
    // closedir runs when `dir` leaves scope.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    while (const dirent* entry = readdir(dir.get())) {
        // Only entries the file system reports as regular files count. FNM_CASEFOLD lets "A.JPG"
        // match "*.jpg".
        if (entry->d_type == DT_REG && fnmatch(pattern, entry->d_name, FNM_CASEFOLD) == 0)
            names.emplace_back(entry->d_name);
    }
    // std::sort orders the names by byte value.
    std::sort(names.begin(), names.end());
    return names;
}

void BM_ReaddirFnmatch(benchmark::State& state)
{
    const std::string folder = largeFolder();
    for (auto _ : state) {
        const std::vector<std::string> names = matchingFiles(folder, "*.jpg");
        // A count other than largeFolderPictures flags the run instead of timing a wrong listing.
        if (names.size() != largeFolderPictures)
            state.SkipWithError("the folder does not hold the pictures it should");
    }
}
BENCHMARK(BM_ReaddirFnmatch)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
