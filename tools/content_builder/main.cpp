/*
 * Builds the game's content from the first three arguments, then writes it beneath the fourth;
 * exit code 2 means a wrong argument count, 1 an exception, whose text is printed.
 */
#include <iostream>

#include "catalogue.h"

int main(int argc, char** argv) {
    using namespace hm::builder;
    if (argc != 5) {
        std::cerr << "Usage: content_builder ASSETS-FOLDER SOUND-FONT CACHE-FOLDER OUTPUT-FOLDER\n"
                     "Makes OUTPUT-FOLDER/android hold the game's content, and nothing else.\n";
        return 2;
    }
    try {
        WriteTree(std::filesystem::path(argv[4]) / "android", BuildCatalogue({argv[1], argv[2], argv[3]}, std::cout));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
