/*
 * Reads the dynamic symbol table straight from a mapped file. symbolsOf opens and maps the file,
 * and exportedSymbols goes from the section headers to the symbols and their string table. The two
 * public functions differ in the filter: missing counts functions only, definedSymbols takes
 * symbols of any type. A file that cannot be read or parsed gives an empty list, and missing then
 * returns every wanted name.
 */
#include "elfexports.h"

#include <QFile>
#include <QFileInfo>

#include <elf.h>

#include <cstring>

namespace {

// A library of this project is a few megabytes; a far larger file is not read.
constexpr qint64 MaxFileSize = 256 * 1024 * 1024;

template <typename T> bool readAt(const uchar *data, qint64 size, quint64 offset, T *value)
{
    // Subtracting after the first test avoids the wrap-around of offset + sizeof(T). With size
    // 100, offset 90 and a 64-byte T, 64 > 10 gives false.
    if (offset > quint64(size) || sizeof(T) > quint64(size) - offset)
        return false;
    // Copied rather than cast, because an offset from the file need not be aligned for T.
    std::memcpy(value, data + offset, sizeof(T));
    return true;
}

QStringList exportedSymbols(const uchar *data, qint64 size, bool functionsOnly)
{
    Elf64_Ehdr header;
    // The entry size must equal Elf64_Shdr, since the loop below steps through the table in units
    // of that struct.
    if (!readAt(data, size, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB) ||
        header.e_type != ET_DYN || header.e_shentsize != sizeof(Elf64_Shdr))
        return {};
    QStringList names;
    for (quint64 i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr section;
        if (!readAt(data, size, header.e_shoff + i * sizeof(Elf64_Shdr), &section))
            return {};
        if (section.sh_type != SHT_DYNSYM || section.sh_entsize != sizeof(Elf64_Sym))
            continue;
        Elf64_Shdr strings;
        // sh_link is the index of the string table that holds this symbol table's names.
        if (section.sh_link >= header.e_shnum ||
            !readAt(data, size, header.e_shoff + section.sh_link * sizeof(Elf64_Shdr), &strings) ||
            strings.sh_offset > quint64(size) ||
            strings.sh_size > quint64(size) - strings.sh_offset)
            return {};
        const quint64 count = section.sh_size / sizeof(Elf64_Sym);
        for (quint64 k = 0; k < count; ++k) {
            Elf64_Sym symbol;
            if (!readAt(data, size, section.sh_offset + k * sizeof(Elf64_Sym), &symbol))
                return {};
            const int binding = ELF64_ST_BIND(symbol.st_info);
            // An undefined symbol is an import, and a local one is not visible to other modules.
            if ((functionsOnly && ELF64_ST_TYPE(symbol.st_info) != STT_FUNC) ||
                symbol.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK) ||
                symbol.st_name >= strings.sh_size)
                continue;
            const char *name =
                reinterpret_cast<const char *>(data + strings.sh_offset + symbol.st_name);
            // A name without a closing zero ends at the end of the string table.
            const size_t room = strings.sh_size - symbol.st_name;
            names.append(QString::fromLatin1(name, qsizetype(strnlen(name, room))));
        }
    }
    return names;
}

QStringList symbolsOf(const QString &path, bool functionsOnly)
{
    // Only a regular file: opening a pipe for reading would wait for a writer.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize || file.size() <= 0)
        return {};
    const uchar *data = file.map(0, file.size());
    if (!data)
        return {};
    // The names are copied into QStrings, so the result outlives the mapping, which ends with
    // file.
    return exportedSymbols(data, file.size(), functionsOnly);
}

} // namespace

QStringList ElfExports::definedSymbols(const QString &path)
{
    return symbolsOf(path, false);
}

QStringList ElfExports::missing(const QString &path, const QStringList &wanted)
{
    const QStringList exported = symbolsOf(path, true);
    QStringList absent;
    for (const QString &name : wanted) {
        if (!exported.contains(name))
            absent.append(name);
    }
    return absent;
}
