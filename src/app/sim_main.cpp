// lagu-sim: runs the real app on the recording platform from a scenario and prints its trace.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "app/sim_app.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lagu-sim SCENARIO_FILE   (or - for standard input)\n";
        return 2;
    }
    std::string scenario;
    if (std::string(argv[1]) == "-") {
        scenario.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        std::ifstream f(argv[1], std::ios::binary);
        if (!f) {
            std::cerr << "lagu-sim: cannot read the scenario file " << argv[1] << "\n";
            return 2;
        }
        scenario.assign(std::istreambuf_iterator<char>(f), {});
    }
    // Built tracks beside the binary give the real lengths.
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    std::string tracks = ec ? "" : (exe.parent_path() / "assets" / "tracks").string();
    return lagu::run_scenario(scenario, tracks, std::cout, std::cerr);
}
