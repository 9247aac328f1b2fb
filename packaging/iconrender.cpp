// Renders the program's SVG icon into the bitmaps desktops and Windows use:
//   iconrender <icon.svg> png <size> <out.png>
//   iconrender <icon.svg> ico <out.ico> <size>...
// An .ico holds one PNG-compressed image per size (read by Windows Vista and later).
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <cstdio>

namespace {

// The target size is set before reading, so the drawing is rasterised at that size and not scaled
// up from a smaller bitmap. A failed read is reported here but still returned as a null image, so
// callers must test isNull() before using the result.
QImage render(const QString &svg, int size)
{
    QImageReader reader(svg, "svg");
    reader.setScaledSize(QSize(size, size));
    QImage image = reader.read();
    if (image.isNull())
        std::fprintf(stderr, "iconrender: %s: %s\n", qPrintable(svg), qPrintable(reader.errorString()));
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Call sites name T explicitly because it fixes the field's width in the file; the byte order is
// little-endian whatever the host's.
template <typename T>
void put(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

QByteArray icoFile(const QList<QImage> &images)
{
    // Encoded before anything is laid out, because each directory entry needs its image's byte
    // length and offset.
    QList<QByteArray> pngs;
    for (const QImage &image : images)
        pngs << png(image);
    QByteArray out;
    put<quint16>(out, 0); // reserved
    put<quint16>(out, 1); // icon
    put<quint16>(out, quint16(images.size()));
    // Image data starts after the 6-byte header and a 16-byte entry per image: three images give 6
    // + 48 = 54, and if the first PNG takes 1000 bytes the second starts at 1054.
    quint32 offset = 6 + 16 * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        out.append(char(size >= 256 ? 0 : size)); // 0 means 256
        out.append(char(size >= 256 ? 0 : size));
        out.append(char(0)); // no palette
        out.append(char(0));
        put<quint16>(out, 1);  // colour planes
        put<quint16>(out, 32); // bits per pixel
        put<quint32>(out, quint32(pngs[i].size()));
        put<quint32>(out, offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &bytes : pngs)
        out += bytes;
    return out;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "iconrender: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 4 && args[1] == QLatin1String("png")) {
        const QImage image = render(args[0], args[2].toInt());
        return !image.isNull() && write(args[3], png(image)) ? 0 : 1;
    }
    if (args.size() >= 4 && args[1] == QLatin1String("ico")) {
        QList<QImage> images;
        // The first size that fails ends the run before the output is opened, so no partial .ico
        // is written.
        for (const QString &size : args.mid(3)) {
            images << render(args[0], size.toInt());
            if (images.last().isNull())
                return 1;
        }
        return write(args[2], icoFile(images)) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: iconrender <icon.svg> png <size> <out.png> | ico <out.ico> <size>...\n");
    return 2;
}
