// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: decodes the icon pictures once, at build time, into a C++
// source of pixel arrays (app_icon_pixels.h), so that the program puts its
// window icon together without decoding PNG at start-up and without the
// image reader's look through every image format plugin.
//
//   swatchling_icon_pixels OUTPUT.cpp PICTURE.png...
//
// Each picture is square and is read exactly as the program would read it
// from its resources, so the pixels and their format are the reader's own.

#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fputs("usage: swatchling_icon_pixels OUTPUT.cpp PICTURE.png...\n", stderr);
        return 2;
    }
    const QString outputName = QString::fromLocal8Bit(argv[1]);
    const QString temporaryName = outputName + QStringLiteral(".part");
    std::FILE *out = std::fopen(temporaryName.toLocal8Bit().constData(), "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fputs("// Made by swatchling_icon_pixels from res/icons at build time: do not edit.\n"
               "#include \"res/app_icon_pixels.h\"\n\nnamespace {\n",
        out);

    QString table;
    for (int i = 2; i < argc; ++i) {
        QImageReader reader(QString::fromLocal8Bit(argv[i]), "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "%s: not a square PNG picture (%s)\n", argv[i],
                reader.errorString().toLocal8Bit().constData());
            std::fclose(out);
            return 1;
        }
        // Kept as the window system's pixmaps hold pictures, so that none is
        // converted again when the window hands them over.
        if (image.hasAlphaChannel())
            image.convertTo(QImage::Format_ARGB32_Premultiplied);
        std::fprintf(out, "alignas(16) const unsigned char kPicture%d[] = {", i - 2);
        const auto *bytes = image.constBits();
        for (qsizetype n = 0; n < image.sizeInBytes(); ++n)
            std::fprintf(
                out, "%s%u,", n % 24 == 0 ? "\n    " : "", static_cast<unsigned>(bytes[n]));
        std::fputs("\n};\n", out);
        table += QStringLiteral("    {%1, %2, %3, kPicture%4},\n")
                     .arg(image.width())
                     .arg(image.bytesPerLine())
                     .arg(static_cast<int>(image.format()))
                     .arg(i - 2);
    }
    std::fprintf(out,
        "} // namespace\n\nconst IconPixels kIconPixels[] = {\n%s};\n"
        "const std::size_t kIconPixelsCount = %d;\n",
        table.toLatin1().constData(), argc - 2);
    if (std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    if (std::rename(temporaryName.toLocal8Bit().constData(), argv[1]) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
