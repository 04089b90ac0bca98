// A small silent wave file (16-bit PCM, mono) for tests that play sounds:
// `samples` samples at `rate` per second, so 8000 at 8000 Hz last one second.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace testsupport {

inline QByteArray silentWave(int samples, int rate = 8000)
{
    const QByteArray data(samples * 2, '\0');
    QByteArray out;
    auto u32 = [&out](quint32 v) {
        for (int i = 0; i < 4; ++i)
            out.append(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&out](quint16 v) {
        out.append(char(v & 0xFF));
        out.append(char(v >> 8));
    };
    out += "RIFF";
    u32(quint32(36 + data.size()));
    out += "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(quint32(rate));
    u32(quint32(rate * 2));
    u16(2);
    u16(16);
    out += "data";
    u32(quint32(data.size()));
    out += data;
    return out;
}

// Writes the wave to `path`; false when it cannot.
inline bool writeSilentWave(const QString& path, int samples, int rate = 8000)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(silentWave(samples, rate)) > 0;
}

} // namespace testsupport
