#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0)
    {
        std::puts("Usage: kivra [--help]\n"
                  "Prints the trajectory of the default cartridge, firearm and conditions.");
        return 0;
    }
    std::puts("Kivra");
    return 0;
}
