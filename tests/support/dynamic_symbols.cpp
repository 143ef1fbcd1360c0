// Reads the dynamic symbol table and the dynamic section of a 64-bit ELF
// file (dynamic_symbols.h).
#include "dynamic_symbols.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace vrtest {

namespace {

template <class T>
bool readAt(const std::vector<char>& file, std::size_t offset, T& out)
{
    // The offset is compared with the size before the remaining bytes are, so a huge offset cannot
    // wrap around in offset + sizeof(T).
    if (offset > file.size() || file.size() - offset < sizeof(T))
        return false;
    // memcpy is used because a position in the byte vector need not be aligned for T.
    std::memcpy(&out, file.data() + offset, sizeof(T));
    return true;
}

// The file's bytes and its section headers; no sections when it is no
// 64-bit ELF file or its headers lie outside it.
struct ElfFile {
    std::vector<char> bytes;
    std::vector<Elf64_Shdr> sections;
};

ElfFile readElf(const std::string& path)
{
    ElfFile elf;
    std::ifstream in(path, std::ios::binary);
    elf.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    Elf64_Ehdr header{};
    // Only 64-bit ELF files whose section header entries have the expected size are read. Anything
    // else keeps its bytes but gets no sections, so both lookups find nothing.
    if (!readAt(elf.bytes, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr))
        return elf;
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    // A section header table reaching past the end of the file also leaves no sections, rather
    // than a partial list.
    for (std::size_t i = 0; i < sections.size(); ++i)
        if (!readAt(elf.bytes, header.e_shoff + i * sizeof(Elf64_Shdr), sections[i]))
            return elf;
    elf.sections = std::move(sections);
    return elf;
}

// The text at `offset` of string table `strings`; false when it lies outside.
bool stringAt(const std::vector<char>& file, const Elf64_Shdr& strings, std::size_t offset, std::string& out)
{
    // The string table must lie wholly inside the file and the offset inside the table. strnlen
    // then stops at the table's end if the last string has no NUL.
    if (offset >= strings.sh_size || strings.sh_offset > file.size() || file.size() - strings.sh_offset < strings.sh_size)
        return false;
    const char* text = file.data() + strings.sh_offset + offset;
    out.assign(text, strnlen(text, strings.sh_size - offset));
    return true;
}

} // namespace

std::set<std::string> definedDynamicSymbols(const std::string& path)
{
    const ElfFile elf = readElf(path);
    const std::vector<char>& file = elf.bytes;
    const std::vector<Elf64_Shdr>& sections = elf.sections;
    std::set<std::string> names;
    for (const Elf64_Shdr& table : sections) {
        // sh_link of a dynamic symbol table indexes its string table. That index is checked before
        // use, and a table with an unexpected entry size is skipped.
        if (table.sh_type != SHT_DYNSYM || table.sh_link >= sections.size() || table.sh_entsize != sizeof(Elf64_Sym))
            continue;
        const Elf64_Shdr& strings = sections[table.sh_link];
        // Reading starts at the second entry, because entry 0 of an ELF symbol table is the
        // reserved null symbol.
        for (std::size_t at = sizeof(Elf64_Sym); at + sizeof(Elf64_Sym) <= table.sh_size; at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol{};
            // A symbol or name lying outside the file discards every name found so far, not just
            // the rest of this table.
            if (!readAt(file, table.sh_offset + at, symbol))
                return {};
            const unsigned binding = ELF64_ST_BIND(symbol.st_info);
            // Undefined symbols are imports and local ones are not exported, so only defined
            // global, weak and unique symbols are kept.
            if (symbol.st_shndx == SHN_UNDEF ||
                (binding != STB_GLOBAL && binding != STB_WEAK && binding != STB_GNU_UNIQUE))
                continue;
            std::string name;
            if (!stringAt(file, strings, symbol.st_name, name))
                return {};
            names.insert(name);
        }
    }
    return names;
}

std::vector<std::string> runPaths(const std::string& path)
{
    const ElfFile elf = readElf(path);
    std::vector<std::string> paths;
    for (const Elf64_Shdr& table : elf.sections) {
        if (table.sh_type != SHT_DYNAMIC || table.sh_link >= elf.sections.size())
            continue;
        for (std::size_t at = 0; at + sizeof(Elf64_Dyn) <= table.sh_size; at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry{};
            // The walk ends at DT_NULL or at the first entry that cannot be read.
            if (!readAt(elf.bytes, table.sh_offset + at, entry) || entry.d_tag == DT_NULL)
                break;
            if (entry.d_tag != DT_RUNPATH && entry.d_tag != DT_RPATH)
                continue;
            std::string list;
            // For DT_RUNPATH and DT_RPATH, d_val is an offset into the string table linked from
            // the dynamic section.
            if (!stringAt(elf.bytes, elf.sections[table.sh_link], entry.d_un.d_val, list))
                return {};
            // Splits at every colon and keeps empty parts: "a::b" gives "a", "" and "b". With no
            // colon left, colon - from is huge and substr takes the rest.
            for (std::size_t from = 0;;) {
                const std::size_t colon = list.find(':', from);
                paths.push_back(list.substr(from, colon - from));
                if (colon == std::string::npos)
                    break;
                from = colon + 1;
            }
        }
    }
    return paths;
}

} // namespace vrtest
