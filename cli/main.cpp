// kinreed-cli: the headless companion of the program, for scripting and testing.
#include <iostream>
#include <string>

namespace {

void PrintHelp(std::ostream& out) {
    out << "kinreed-cli: headless tools for Kinreed family databases\n"
           "\n"
           "usage: kinreed-cli COMMAND [ARGUMENTS]\n"
           "\n"
           "commands:\n"
           "  help                 show this text\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "help" || std::string(argv[1]) == "--help") {
        PrintHelp(std::cout);
        return 0;
    }
    std::cerr << "kinreed-cli: unknown command \"" << argv[1] << "\"\n";
    PrintHelp(std::cerr);
    return 2;
}
