// svg_text_to_path FONT_REGULAR FONT_BOLD IN.svg OUT.svg
// Copies a picture and sets its <text> elements as glyph outlines (see svg_text_to_path_lib.h).
#include "svg_text_to_path_lib.h"

#include <fstream>
#include <iostream>
#include <iterator>

namespace {

// Binary mode keeps line endings as they are, so the document reaches the converter byte for byte.
bool read_file(const char* path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool write_file(const char* path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    // Closing flushes the buffer, so a full disk shows up in the stream state tested next; left to
    // the destructor, the failure would go unnoticed.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

// Exit status 2 means wrong usage, 1 a failed read, conversion or write.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: svg_text_to_path FONT_REGULAR FONT_BOLD IN.svg OUT.svg\n";
        return 2;
    }
    const char* in_path = argv[3];
    const char* out_path = argv[4];
    std::string svg;
    if (!read_file(in_path, svg)) {
        std::cerr << "svg_text_to_path: " << in_path << ": cannot read the file\n";
        return 1;
    }
    std::string converted;
    try {
        lagu::svg_text::FontPair fonts(argv[1], argv[2]);
        converted = lagu::svg_text::convert_text_to_paths(svg, fonts);
    } catch (const lagu::svg_text::ConversionError& e) {
        std::cerr << "svg_text_to_path: " << in_path << ": " << e.what() << "\n";
        return 1;
    }
    // The output is opened only once the conversion has succeeded, so a rejected picture leaves an
    // existing file untouched.
    if (!write_file(out_path, converted)) {
        std::cerr << "svg_text_to_path: " << out_path << ": cannot write the file\n";
        return 1;
    }
    return 0;
}
