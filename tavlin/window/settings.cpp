// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/settings.h"

#include "colour/edits.h"
#include "colour/notations.h"
#include "history/history_file.h"
#include "platform/ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <algorithm>
#include <optional>
#include <type_traits>

namespace tavlin {

namespace {

constexpr char kFileName[] = "tavlin.ini";
constexpr char kConfigFolderName[] = "tavlin";

// One key as start-up reads it: the value it gives, or a message.
struct Read {
    int order;
    QString error;
};

// The stored text of a key as its form reads it: nothing when it is missing or does
// not read (an integer or boolean that is not a number, a colour that is not an
// integer).
std::optional<int> storedNumber(const platform::IniFile& ini, const char* section, const char* key,
                                QString* text = nullptr)
{
    const auto stored = ini.value(QLatin1String(section), QLatin1String(key));
    if (!stored)
        return std::nullopt;
    // The text is handed out before it is parsed, so a caller can still quote it when the parse
    // gives nothing.
    if (text)
        *text = *stored;
    return platform::parseInteger(*stored);
}

// `value` comes in holding the default and keeps it when nothing reads. The order and the error
// list go unused here, since only the colour overload reports.
void readKey(const platform::IniFile& ini, const char* section, const char* key, int& value, int, std::vector<Read>*)
{
    value = storedNumber(ini, section, key).value_or(value);
}

void readKey(const platform::IniFile& ini, const char* section, const char* key, bool& value, int, std::vector<Read>*)
{
    if (const auto v = storedNumber(ini, section, key))
        value = *v != 0;
}

void readKey(const platform::IniFile& ini, const char* section, const char* key, Colour& value, int order,
             std::vector<Read>* errors)
{
    QString text;
    const auto v = storedNumber(ini, section, key, &text);
    if (v)
        value = static_cast<Colour>(*v);
    else if (!text.isNull() && errors)
        errors->push_back({order, NotIntegerMessage(text)});
}

QString textOf(int v)
{
    return QString::number(v);
}
QString textOf(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}
QString textOf(Colour v)
{
    return QString::fromStdString(HexOfColor(v));
}

// Compares what the stored text means, not how it is spelt: Zoom=$5 already reads as 5 and
// Always=7 as true, so both stay as they are in the file. Text that does not read matches no value
// and is rewritten.
template <class T>
bool readsAs(const std::optional<int>& stored, T value)
{
    if (!stored)
        return false;
    if constexpr (std::is_same_v<T, bool>)
        return (*stored != 0) == value;
    else
        return static_cast<T>(*stored) == value;
}

// Writes every key `each` visits, leaving those whose text already reads as the
// value, and replaces the file.
template <class Each>
bool writeAll(const QString& path, QString* failure, Each each)
{
    platform::IniFile ini(path);
    // The read order is ignored, so keys marked kNeverRead are written like the others.
    each([&ini](const char* section, const char* key, const auto& value, int) {
        if (!readsAs(storedNumber(ini, section, key), value))
            ini.writeString(QLatin1String(section), QLatin1String(key), textOf(value));
    });
    if (ini.save())
        return true;
    if (failure)
        *failure = QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(path));
    return false;
}

}  // namespace

bool CanCreateFileIn(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tavlin-write-test-XXXXXX")));
    return probe.open();  // removed when `probe` goes
}

QString UserConfigHome()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty())
        return xdg;
    const QString home = qEnvironmentVariable("HOME");
    return home.isEmpty() ? QString() : home + QStringLiteral("/.config");
}

QString FilesFolder(const QString& programDir, const QString& configHome, bool (*canCreateIn)(const QString&))
{
    // The program's folder is tried first, so a writable one wins even when a config folder
    // exists.
    if (canCreateIn(programDir) || configHome.isEmpty())
        return programDir;
    const QString folder = QDir(configHome).filePath(QLatin1String(kConfigFolderName));
    if (!QDir().mkpath(folder))
        return programDir;
    const QDir there(folder), beside(programDir);
    const QString names[] = {QLatin1String(kFileName), QLatin1String(kHistoryFileName)};
    // One file already there stops both copies: with tavlin.ini present in the config folder, a
    // history kept beside the program stays where it is.
    if (std::none_of(std::begin(names), std::end(names), [&](const QString& n) { return there.exists(n); }))
        for (const QString& n : names)
            if (beside.exists(n))
                QFile::copy(beside.filePath(n), there.filePath(n));
    return folder;
}

SettingsStore::SettingsStore(const QString& folder)
    : folder_(folder), path_(QDir(folder).filePath(QLatin1String(kFileName)))
{
}

Settings SettingsStore::load(std::vector<QString>* errors) const
{
    const platform::IniFile ini(path_);
    Settings s;
    std::vector<Read> reads;
    // The type of each member picks its readKey overload, and `value` refers into `s`, so reading
    // fills the settings in place.
    ForEachKey(s, [&](const char* section, const char* key, auto& value, int order) {
        if (order != kNeverRead)
            readKey(ini, section, key, value, order, &reads);
    });
    // Keys are visited in the file's order, but messages go out in read order: [Color] Color comes
    // second in the file with order 16, so its message follows that of [Gradient] Right, order 4.
    std::stable_sort(reads.begin(), reads.end(), [](const Read& a, const Read& b) { return a.order < b.order; });
    if (errors)
        for (const Read& r : reads)
            errors->push_back(r.error);
    return s;
}

RulerSettings SettingsStore::loadRuler() const
{
    const platform::IniFile ini(path_);
    RulerSettings r;
    ForEachRulerKey(r, [&](const char* section, const char* key, auto& value, int order) {
        // The ruler has no colour keys, so there is no message to collect.
        readKey(ini, section, key, value, order, nullptr);
    });
    return r;
}

bool SettingsStore::save(const Settings& s, QString* failure) const
{
    // ForEachKey takes the settings as const here, so the same key list that loads the members
    // also writes them.
    return writeAll(path_, failure, [&s](auto&& write) { ForEachKey(s, write); });
}

bool SettingsStore::saveRuler(const RulerSettings& r, QString* failure) const
{
    return writeAll(path_, failure, [&r](auto&& write) { ForEachRulerKey(r, write); });
}

}  // namespace tavlin
