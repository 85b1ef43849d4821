// mapcheck FILE: lists every fault the game would meet in a map file, and
// every warning (what the game puts up with but an author rarely means), one
// a line. Exit status 0 when clean, 1 when a fault was found, 3 when only
// warnings were, 2 when the file could not be read or the report written.
#include <iostream>

#include "core/terminal_text.h"
#include "map_check.h"
#include "core/game_error.h"

int main(int argc, char** argv) {
    // Messages in the charset of the user's terminal.
    const poekhali::TerminalStream out(std::cout), err(std::cerr);
    if (argc != 2) {
        std::cerr << "usage: mapcheck FILE\n";
        return 2;
    }
    const std::string path = argv[1];
    try {
        // Read as the game opens it: a directory, a FIFO or a device is no
        // map file, and is said so instead of being read without end.
        const std::vector<char> bytes = poekhali::ReadMapFileBytes(path);
        const auto findings = mapcheck::CheckMapBytes(bytes, path);
        std::size_t faults = 0;
        for (const auto& finding : findings) {
            std::cout << mapcheck::Describe(path, finding) << "\n";
            if (finding.severity == mapcheck::Severity::Fault) ++faults;
        }
        if (findings.empty())
            std::cout << path << ": ошибок нет\n";
        else
            std::cout << path << ": ошибок " << faults << ", предупреждений " << findings.size() - faults << "\n";
        // A report that could not be written (a full disk, a closed pipe
        // ignored) is no verdict: a script must not read "clean" from it.
        if (!std::cout.flush()) {
            std::cerr << "mapcheck: не удалось вывести отчёт: стандартный вывод не принимает запись\n";
            return 2;
        }
        return mapcheck::ExitStatus(findings);
    } catch (const poekhali::GameError& error) {
        std::cerr << "mapcheck: " << error.what() << "\n";
        return 2;
    }
}
