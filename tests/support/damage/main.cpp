#include "support/DataCopy.h"

#include <cstdlib>
#include <exception>
#include <iostream>

// Usage: damage-data DATA COPY FILE PIECE REPLACEMENT. Makes the folder COPY a copy of the data folder DATA, as links
// to its files, except for FILE, whose first PIECE becomes REPLACEMENT. For scripts that play the program on damaged
// data.
int main(int argc, char** argv) {
    constexpr int NUM_ARGUMENTS = 6;
    if (argc != NUM_ARGUMENTS) {
        std::cerr << "Usage: damage-data DATA COPY FILE PIECE REPLACEMENT\n";
        return EXIT_FAILURE;
    }
    try {
        tobrik::test::DataCopy(argv[1], argv[2]).damage(argv[3], argv[4], argv[5]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "damage-data: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
