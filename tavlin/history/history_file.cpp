// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history_file.h"

#include "platform/atomic_file.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

namespace tavlin {

namespace {

constexpr std::size_t kTextLength = 7;

// Reads the entries of one line (its end already removed) into `out`. False once
// the history is full, when the rest of the file is not wanted; `filledAt` is then
// where in the line the ";" of the entry that filled it stands.
bool ReadLine(std::string_view line, HistoryLoad& out, std::size_t& filledAt)
{
    for (std::size_t i = line.find(';'); i != std::string_view::npos; i = line.find(';', i + 1)) {
        if (out.history.HistoryCount() >= History::kCapacity)
            return false;
        filledAt = i;
        const std::string_view text =
            i >= kTextLength ? line.substr(i - kTextLength, kTextLength) : line.substr(0, kTextLength);
        if (const std::optional<Colour> value = TextToColour(text)) {
            out.history.add(*value, std::string(text));
        } else {
            if (!out.badInteger)
                out.badInteger = ColourIntegerText(text);
            ++out.skipped;
        }
    }
    return out.history.HistoryCount() < History::kCapacity;
}

}  // namespace

HistoryLoad ReadHistoryText(std::string_view bytes)
{
    HistoryLoad out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t lf = bytes.find('\n', start);
        const std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
        std::string_view line = bytes.substr(start, end - start);
        if (lf != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        std::size_t filledAt = 0;
        if (!ReadLine(line, out, filledAt)) {
            // The rest stays as it is; a line end right after the last ";" read
            // is the written form's own.
            std::size_t rest = start + filledAt + 1;
            if (rest == start + line.size() && lf != std::string_view::npos)
                rest = lf + 1;
            out.unread.assign(bytes.substr(rest));
            break;
        }
        start = end + 1;
    }
    return out;
}

std::string WriteHistoryText(const History& history)
{
    std::string out;
    for (const std::string& text : history.texts()) {
        out += text;
        // A text read from a short line ends in the ";" that ended it ("123456;"),
        // and that ";" ends it again; a second one would read back as another entry.
        if (text.empty() || text.back() != ';')
            out += ';';
        out += "\r\n";
    }
    return out;
}

HistoryLoad LoadHistoryFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        QFile created(path);
        if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            created.close();
        return {};
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        HistoryLoad failed;
        failed.accessError = true;
        return failed;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        HistoryLoad failed;
        failed.accessError = true;
        return failed;
    }
    return ReadHistoryText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool SaveHistoryFile(const QString& path, const History& history)
{
    // The part of the file a load leaves unread goes on after the history.
    std::string bytes = WriteHistoryText(history);
    QFile old(path);
    if (old.open(QIODevice::ReadOnly)) {
        const QByteArray was = old.readAll();
        bytes += ReadHistoryText(std::string_view(was.constData(), static_cast<std::size_t>(was.size()))).unread;
    }
    return platform::WriteFileAtomically(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QString FileAccessMessage(const QString& path)
{
    return QStringLiteral("Ошибка доступа к файлу ") + path;
}

}  // namespace tavlin
