// compile_knot_table: the knot table's text (gzip) into the compact form the
// program embeds. Run by the build; writes the output atomically.
//
//   compile_knot_table knot_table.tsv.gz knot_table.bin
#include "knot/table/knot_table_rows.h"

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

struct GzClose {
    void operator()(gzFile file) const { gzclose(file); }
};

bool ReadGzip(const char* path, std::string& text) {
    const std::unique_ptr<gzFile_s, GzClose> file(gzopen(path, "rb"));
    if (!file)
        return false;
    char buffer[1 << 16];
    int read = 0;
    while ((read = gzread(file.get(), buffer, sizeof buffer)) > 0)
        text.append(buffer, std::size_t(read));
    return read == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: compile_knot_table TABLE.tsv.gz OUTPUT.bin\n");
        return 2;
    }
    std::string text;
    if (!ReadGzip(argv[1], text)) {
        std::fprintf(stderr, "compile_knot_table: %s: cannot be read as gzip\n", argv[1]);
        return 1;
    }
    const auto rows = vorla::ParseKnotTableText(text);
    if (!rows) {
        std::fprintf(stderr, "compile_knot_table: %s: %s\n", argv[1], rows.error().c_str());
        return 1;
    }
    const std::vector<std::byte> bytes = vorla::CompileKnotTable(*rows);
    const std::string temporary = std::string(argv[2]) + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "compile_knot_table: %s: cannot be written\n", temporary.c_str());
            std::filesystem::remove(temporary);
            return 1;
        }
    }
    std::filesystem::rename(temporary, argv[2]);
    return 0;
}
