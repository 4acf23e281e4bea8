// rescomp <script.vres> <out.cpp> <out.h> <function>
#include "tools/rescomp/ResourceScript.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: rescomp <script.vres> <out.cpp> <out.h> <function>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const ResourceScript script = ParseResourceScript(text.str());
    std::ofstream cpp(argv[2]);
    cpp << "#include \"platform/core/ResourceModule.h\"\n"
        << "const CResourceModule& " << argv[4] << "()\n{\n"
        << "    static const CResourceModule module{\"" << argv[4] << "\", nullptr, 0};\n    return module;\n}\n";
    std::ofstream h(argv[3]);
    h << "#pragma once\n#include \"platform/core/ResourceModule.h\"\nconst CResourceModule& " << argv[4] << "();\n";
    return 0;
}
