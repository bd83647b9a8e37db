// Packs the game's asset bundles (see BundlePacker.h):
//   vitrel_pack_bundles content/Bundles/bundles.json content/StreamingAssets/AssetBundles [--check]
// With --check nothing is written: it exits 1, naming them, when the packed
// files are missing or differ from what the sources give (CI runs this).
#include <cstdio>
#include <string>

#include "tools/bundles/BundlePacker.h"

int main(int argc, char** argv) {
    bool check = argc == 4 && std::string(argv[3]) == "--check";
    if (argc != 3 && !check) {
        std::fprintf(stderr, "usage: %s <bundles.json> <output folder> [--check]\n", argv[0]);
        return 2;
    }
    std::vector<VitrelTools::PackedOutput> outputs;
    std::string error;
    if (!VitrelTools::PackBundles(argv[1], outputs, error)) {
        std::fprintf(stderr, "Cannot pack the asset bundles: %s\n", error.c_str());
        return 2;
    }
    if (check) {
        std::vector<std::string> stale = VitrelTools::StaleOutputs(argv[2], outputs);
        if (stale.empty()) return 0;
        std::string names;
        for (const auto& name : stale) names += (names.empty() ? "" : ", ") + name;
        std::fprintf(stderr,
                     "The packed asset bundles in %s are out of date (%s). Repack them with "
                     "`cmake --build <build folder> --target vitrel_repack_bundles` and commit the result.\n",
                     argv[2], names.c_str());
        return 1;
    }
    if (!VitrelTools::WriteOutputs(argv[2], outputs, error)) {
        std::fprintf(stderr, "Cannot write the asset bundles: %s\n", error.c_str());
        return 2;
    }
    std::printf("Packed %zu asset-bundle files into %s\n", outputs.size(), argv[2]);
    return 0;
}
