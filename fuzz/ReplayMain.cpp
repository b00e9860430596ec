// Runs a fuzz target once over given inputs (files, or folders of files), without fuzzing: what the CI
// replay needs where the compiler has no libFuzzer. Options ("-runs=0" and the like) are ignored, so the
// same command line serves both kinds of build.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzSupport.h"

namespace {

std::vector<std::string> InputsOf(const std::string& argument)
{
    namespace fs = std::filesystem;
    std::vector<std::string> inputs;
    if (fs::is_directory(argument)) {
        for (const auto& entry : fs::directory_iterator(argument))
            if (entry.is_regular_file())
                inputs.push_back(entry.path().string());
        std::sort(inputs.begin(), inputs.end());
    } else if (fs::is_regular_file(argument)) {
        inputs.push_back(argument);
    }
    return inputs;
}

} // namespace

int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    size_t runs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.starts_with("-"))
            continue;
        for (const std::string& input : InputsOf(argument)) {
            std::ifstream in(input, std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
            std::fprintf(stderr, "Running: %s\n", input.c_str());
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++runs;
        }
    }
    std::fprintf(stderr, "Replayed %zu inputs\n", runs);
    // Nothing to replay is a broken corpus, not a pass.
    return runs > 0 ? 0 : 1;
}
