#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>

#include <array>

// A passage an add-in links to; stored as book, chapter + 1 and verse + 1 in one byte each.
struct AddInLink
{
    int book = 0; // BookIndex
    int chapter = 0;
    int verse = 0;

    bool isPresent() const { return chapter > 0 && verse > 0; }
    friend bool operator==(const AddInLink &, const AddInLink &) = default;
};

// A graphics or map add-in (".bgf"): a title, a description, up to ten links and a JPEG.
//
// Layout, little-endian: "BGFF", the signed 32-bit lengths of title, description and
// picture, ten 4-byte links, then the three parts one after the other. Texts are
// Windows-1252, the description's line breaks CR LF in the file and "\n" here.
struct AddInFile
{
    static constexpr int HeaderSize = 56;
    static constexpr int LinkCount = 10;
    static constexpr int MaxLinkNumber = 254;

    QString title;
    QString description;
    QByteArray picture;
    std::array<AddInLink, LinkCount> links;

    // Fails on a wrong magic and on lengths that are negative or run past the file's end.
    static Result<AddInFile> parse(const QByteArray &bytes);
    static Result<AddInFile> read(const QString &path);
    // Only the header and the title are read, trimmed as the add-in lists show it.
    static Result<QString> readTitle(const QString &path);

    // Fails on a link outside the catalogue or beyond chapter or verse 254.
    Result<QByteArray> encode() const;

    friend bool operator==(const AddInFile &, const AddInFile &) = default;
};
